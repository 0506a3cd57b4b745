#pragma once
#include "host/rx/AcRxObject.h"

// The version of the host interface that modules are built for; a module's
// acrxGetApiVersion must answer it or the host refuses to load it.
constexpr unsigned kAcrxApiVersion = 0x00100000;

// What every application module exports (with C linkage).
extern "C" {
using AcRxEntryPointFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode message, void* appId);
using AcRxGetApiVersionFn = unsigned (*)();
}

// Declares a module multi-document aware (as every module of this host is);
// false for an application id the host does not know.
bool acrxRegisterAppMDIAware(void* appId);
bool acrxRegisterAppNotMDIAware(void* appId);
