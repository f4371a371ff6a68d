// The kernel interface that every design unit includes.
#pragma once

#include "kernel/base.h"
#include "kernel/files.h"
#include "kernel/header_ops.h"
#include "kernel/kernel.h"
#include "kernel/memory.h"
#include "kernel/process.h"
#include "kernel/region.h"
#include "kernel/signal.h"
#include "kernel/types.h"
#include "kernel/variables.h"
