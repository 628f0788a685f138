/*
 * Runs HTTP requests through a curl multi handle without blocking, driven by repeated calls to
 * poll. send starts a transfer or queues it as refused; either way the completion is called from
 * poll, not from send. Running transfers are stored in transfers_ under their easy handle, which
 * is how a finished message finds its request again.
 */
#include "eng/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "eng/net/UrlPolicy.h"

namespace eng::net {

// State of one request. Curl keeps pointers to this object and to the request body, so it lives on
// the heap and must not move while the transfer runs.
struct CurlHttpClient::Transfer {
    HttpRequest request;
    HttpCompletion done;
    std::string received;
    std::size_t limit = 0;
    bool tooLarge = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long millis(std::chrono::milliseconds value) {
    return static_cast<long>(value.count());
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpClientSettings settings) : settings_(std::move(settings)) {
    initCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles have to leave the multi handle before they are cleaned up, and the multi handle
    // goes last. Completions still pending are dropped without being called.
    for (auto& entry : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), entry.second->easy);
    transfers_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::send(HttpRequest request, HttpCompletion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    transfer->limit = settings_.maxResponseBytes;
    if (multi_ == nullptr || !start(*transfer)) {
        HttpResponse none;
        none.tag = transfer->request.tag;
        // The caller hears of the refusal on the next poll, with its tag set so it can match the
        // request.
        refused_.push_back({std::move(transfer->done), std::move(none)});
        return;
    }
    void* key = transfer->easy;
    transfers_.emplace(key, std::move(transfer));
}

// On false the caller drops the transfer, whose destructor frees whatever was created up to that
// point.
bool CurlHttpClient::start(Transfer& transfer) {
    bool loopback = false;
    if (!isSendableUrl(transfer.request.url, &loopback)) return false;
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) return false;
    CURL* easy = transfer.easy;
    const HttpRequest& request = transfer.request;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed, so a 302 reaches the caller as an ordinary response.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(settings_.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(settings_.totalTimeout));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caBundle.c_str());
    // A proxy must never see the loopback traffic of the local server.
    if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // For a method such as PUT this replaces only the method word; the POST options below
        // still supply the body.
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        // An explicit size lets the body contain zero bytes. Curl does not copy the data, so
        // request.body must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // No "Expect: 100-continue" round trip for the larger save bodies.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    // With no content type given, curl adds its own form-encoded default for a body.
    if (!request.contentType.empty()) {
        const std::string header = "Content-Type: " + request.contentType;
        transfer.headers = curl_slist_append(transfer.headers, header.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

    curl_write_callback append = [](char* data, size_t size, size_t count, void* userData) -> size_t {
        auto& target = *static_cast<Transfer*>(userData);
        const size_t bytes = size * count;
        // With a limit of 1000 and 900 bytes received, a chunk of 200 aborts, while one of 100
        // still fits.
        if (target.received.size() + bytes > target.limit) {
            target.tooLarge = true;
            return 0;  // aborts the transfer
        }
        target.received.append(data, bytes);
        return bytes;
    };
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    return curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) == CURLM_OK;
}

void CurlHttpClient::poll() {
    std::vector<Finished> finished;
    // Refused requests are taken out first and reported ahead of finished ones. Whatever a handler
    // sends later goes into the emptied list or transfers_, not into the batch being walked.
    finished.swap(refused_);
    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        collectFinished(finished);
    }
    // Handlers run last, after our bookkeeping, so they may send again.
    for (auto& item : finished) {
        if (item.done) item.done(item.response);
    }
}

void CurlHttpClient::collectFinished(std::vector<Finished>& out) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        out.push_back(finish(message->easy_handle, message->data.result));
    }
}

// Takes the transfer out of transfers_, so its handles are freed on return. The result arrives by
// value because curl's message does not outlive the removal of the handle.
CurlHttpClient::Finished CurlHttpClient::finish(void* easy, int result) {
    auto found = transfers_.find(easy);
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);

    Finished item;
    item.done = std::move(transfer->done);
    item.response.tag = transfer->request.tag;
    // Any HTTP status counts as a response, 404 included. A failed or oversized transfer delivers
    // only the tag, without the partial body.
    if (result == CURLE_OK && !transfer->tooLarge) {
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        item.response.responded = true;
        item.response.status = static_cast<int>(status);
        item.response.body = std::move(transfer->received);
    }
    return item;
}

// Refused requests count too, so a caller polling until zero also receives their completions.
std::size_t CurlHttpClient::inFlight() const {
    return transfers_.size() + refused_.size();
}

void CurlHttpClient::waitForActivity(std::chrono::milliseconds atMost) {
    // Refused requests are ready to be reported, so waiting would only delay them.
    if (multi_ == nullptr || transfers_.empty() || !refused_.empty()) return;
    int ready = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(atMost.count()), &ready);
}

}  // namespace eng::net
