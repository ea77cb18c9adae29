// As much of the dynamic loader as our run-time uses. The only library that it loads is the module.
#pragma once

#include <libloaderapi.h>

#include <filesystem>

enum { RTLD_NOW = 1, RTLD_NOLOAD = 2, RTLD_GLOBAL = 4 };

struct Dl_info {
  const char* dli_fname = ".";
};

inline void dladdr(void* /*address*/, Dl_info* /*info*/) {}

inline void* dlopen(const std::filesystem::path& path, int /*flags*/) {
  return path.filename() == "libzolk.so" ? ::LoadLibraryA("zolk.dll") : nullptr;
}

inline void* dlsym(void* library, const char* name) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

inline const char* dlerror() { return "Windows does not accept zolk.dll"; }
