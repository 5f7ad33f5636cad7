/*
 * Runs each request on its own curl handles, either on the caller's thread or on a new one kept in
 * a shared list. Both ways go through the same exchange, which sets the options, drives the
 * transfer and reads the status. A stop token lets shutdown break off the threaded ones.
 */
#include "engine/os/Http.h"

#include <curl/curl.h>
#include <list>
#include <thread>

namespace Tovemark::Engine {
namespace {

/// How soon a transfer notices that it has been abandoned.
constexpr int POLL_INTERVAL_MS = 50;

// Members are destroyed in reverse, so the thread is stopped and joined while the result still
// exists.
struct Transfer {
    Task<int> result;
    std::jthread thread;
};

std::mutex s_lock;
std::list<Transfer> s_transfers;

template <class T, class Free> auto Own(T* resource, Free free) {
    return std::unique_ptr<T, Free>(resource, free);
}

/// Drives one transfer to its end.
void Perform(CURL* easy, const std::stop_token& stop) {
    const auto multi = Own(curl_multi_init(), &curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    // The count of running transfers falls to 0 when this one ends, well or badly.
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, POLL_INTERVAL_MS, nullptr);
    }
    const CURLMsg* done = curl_multi_info_read(multi.get(), &count);
    // No message means that the loop was left before the transfer finished, as after a stop
    // request.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    if (result != CURLE_OK) {
        throw HttpError(curl_easy_strerror(result));
    }
}

int Exchange(const HttpRequest& request, const std::stop_token& stop) {
    // A function-local static is initialized once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode s_started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const auto easy = Own(curl_easy_init(), &curl_easy_cleanup);
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // that its option expects, hence 1L and the casts.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(
        CURLOPT_WRITEFUNCTION, +[](char*, std::size_t size, std::size_t count, void*) { return size * count; });

    // curl copies neither this list nor the posted body, so both must outlive Perform.
    const auto headers =
        Own(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()), &curl_slist_free_all);
    if (!request.contentType.empty()) {
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }

    Perform(easy.get(), stop);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace

Task<int> Http::SendAsync(HttpRequest request) {
    const TaskSource<int> source;
    const auto run = [source, request = std::move(request)](const std::stop_token& stop) {
        source.SetFrom([&] { return Exchange(request, stop); });
    };
    const std::lock_guard lock(s_lock);
    // Finished entries are dropped here, at the next request; erasing one joins its thread.
    std::erase_if(s_transfers, [](const Transfer& transfer) { return transfer.result.IsDone(); });
    // jthread passes its own stop token to run.
    s_transfers.push_back({source.GetTask(), std::jthread(run)});
    return source.GetTask();
}

int Http::Send(const HttpRequest& request) {
    // An empty token never asks for a stop, so the time-out is what bounds the wait.
    return Exchange(request, {});
}

void Http::Shutdown() {
    const std::lock_guard lock(s_lock);
    // Destroying each jthread requests its stop and then joins it; a waiting transfer looks at the
    // token at least every 50 ms.
    s_transfers.clear();
}

} // namespace Tovemark::Engine
