/*
 * Builds the handles that downloads and reachability checks start from, and words their failures.
 * Callers own the handle and may override options afterwards, as the reachability check does for
 * redirects and timeouts.
 */
#include "platform/net/CurlEasy.h"

namespace platform {

CURL* MakeEasyHandle(const std::string& url, const CurlStorageOptions& options, char* errorBuffer) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr)
        return nullptr;
    // Lets DescribeCurlResult tell "no detail" from a message, as libcurl may leave the buffer
    // untouched on some errors.
    errorBuffer[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only what a bucket can be; a redirect must not lead to a local file or another protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // curl_easy_setopt is variadic and reads a long here, so an int must be cast.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedLimitBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options.lowSpeedTimeSeconds);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "tarvelle");
    return easy;
}

std::string DescribeCurlResult(CURLcode result, const char* errorBuffer) {
    if (errorBuffer != nullptr && errorBuffer[0] != '\0')
        return errorBuffer;
    return curl_easy_strerror(result);
}

}  // namespace platform
