#pragma once
#include <string>

#include <curl/curl.h>

#include "platform/net/CurlCloudStorage.h"

namespace platform {

// A new easy handle for `url` with the store's rules: http, https and file only, redirects to http
// and https only, TLS peer and host verified, the connect and low-speed limits of `options`, no
// signals (it runs on the worker thread). nullptr when libcurl cannot make one.
CURL* MakeEasyHandle(const std::string& url, const CurlStorageOptions& options, char* errorBuffer);

// The reason a transfer ended badly, in one line: libcurl's detail when it has one.
std::string DescribeCurlResult(CURLcode result, const char* errorBuffer);

}  // namespace platform
