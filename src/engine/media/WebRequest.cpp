/*
 * Downloads one address with libcurl on a worker thread. The worker writes the text and the
 * success flag first and the atomic done flag last, so the other two may be read only once
 * `IsDone` has returned true. Destroying the request asks the worker to stop and joins it.
 */
#include "engine/media/WebRequest.h"

#include "engine/core/Application.h"

#include <curl/curl.h>
#include <memory>

namespace Engine {
namespace {

constexpr long k_PatienceSeconds = 30; ///< for connecting, and for a transfer that has stalled
constexpr int k_StopCheckMilliseconds = 10;

size_t append(char* i_Data, size_t, size_t i_Size, void* io_Text) {
    auto& text = *static_cast<std::string*>(io_Text);
    // Taking fewer bytes than were offered makes libcurl abort the transfer with a write error.
    if (text.size() + i_Size > WebRequest::k_SizeLimit) return 0;
    text.append(i_Data, i_Size);
    return i_Size;
}

} // namespace

WebRequest::WebRequest(std::string i_Url)
    : m_Worker([this, url = std::move(i_Url)](std::stop_token i_Stop) {
          download(url, i_Stop);
          m_IsDone = true;
      }) {}

bool WebRequest::IsDone() {
    // The thread can be joined only once; later calls go straight to the flag.
    if (Application::IsTimeSupplied() && m_Worker.joinable()) m_Worker.join();
    return m_IsDone;
}

void WebRequest::download(const std::string& i_Url, const std::stop_token& i_Stop) {
    // A local static is initialised once, even if several workers arrive here together.
    static const CURLcode s_Start = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (s_Start != CURLE_OK || !loop || !transfer) return;

    const auto set = [&](CURLoption i_Option, auto i_Value) { curl_easy_setopt(transfer.get(), i_Option, i_Value); };
    set(CURLOPT_URL, i_Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, k_PatienceSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, k_PatienceSeconds);
    set(CURLOPT_WRITEFUNCTION, append);
    set(CURLOPT_WRITEDATA, &m_Text);

    curl_multi_add_handle(loop.get(), transfer.get());
    int running = 0;
    // The poll wakes early for network activity, and its timeout bounds how long a stop request
    // goes unnoticed.
    while (!i_Stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(loop.get(), nullptr, 0, k_StopCheckMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(loop.get(), &queued);
    // A transfer that was stopped midway has no message, so it counts as failed.
    m_HasSucceeded = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(loop.get(), transfer.get());
}

} // namespace Engine
