/*
 * Loads libcurl while the program runs, so the program can start without it. The functions are
 * looked up by name into a table of pointers, which is handed out complete or not at all. Callers
 * must test get() for null before they use an entry.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <optional>

#include "base/log.h"

namespace tarnwick {
namespace {

std::optional<CurlLibrary> load() {
  void* file = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
  bool complete = file != nullptr;
  // Once a name is missing, complete stays false and the later lookups are skipped, so dlerror()
  // below still describes the first failure.
  const auto find = [&]<typename Function>(Function*& function, const char* name) {
    function = complete ? reinterpret_cast<Function*>(dlsym(file, name)) : nullptr;
    complete = function != nullptr;
  };
  CurlLibrary curl{};
  find(curl.easy_init, "curl_easy_init");
  find(curl.easy_cleanup, "curl_easy_cleanup");
  find(curl.easy_setopt, "curl_easy_setopt");
  find(curl.easy_getinfo, "curl_easy_getinfo");
  find(curl.easy_strerror, "curl_easy_strerror");
  find(curl.slist_append, "curl_slist_append");
  find(curl.slist_free_all, "curl_slist_free_all");
  find(curl.multi_init, "curl_multi_init");
  find(curl.multi_cleanup, "curl_multi_cleanup");
  find(curl.multi_add_handle, "curl_multi_add_handle");
  find(curl.multi_remove_handle, "curl_multi_remove_handle");
  find(curl.multi_poll, "curl_multi_poll");
  find(curl.multi_perform, "curl_multi_perform");
  find(curl.multi_info_read, "curl_multi_info_read");
  find(curl.url, "curl_url");
  find(curl.url_cleanup, "curl_url_cleanup");
  find(curl.url_set, "curl_url_set");
  find(curl.url_get, "curl_url_get");
  find(curl.free, "curl_free");
  // The library stays open, because the pointers lead into it.
  if (complete) return curl;
  base::log_warning("{}", dlerror());
  return std::nullopt;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  // Loading is tried once; a failure is remembered too, and its warning is not repeated.
  static const std::optional<CurlLibrary> library = load();
  return library ? &*library : nullptr;
}

}  // namespace tarnwick
