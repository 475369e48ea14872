/*
 * Drives all transfers through one libcurl multi handle on a background thread. `Send` wraps the
 * request in a `Job`, queues it under the mutex and wakes the thread. `Run` takes the queue into a
 * map of its own, performs the transfers and posts each result to the main dispatcher, where the
 * callback runs. Of the shared `WebTransfer`, the background thread uses only the atomic members;
 * the rest belongs to the main thread.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>

#include "engine/base/strings.h"

namespace Engine {
namespace {

constexpr int kIdleWaitMs = 60'000;
constexpr long kMaxRedirects = 32;
constexpr long kFirstErrorStatus = 400;

// The listed codes get the texts that callers compare with; the others keep libcurl's own wording.
std::string_view ErrorText(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return WebError::kCannotConnect;
        case CURLE_COULDNT_RESOLVE_HOST: return WebError::kCannotResolveHost;
        case CURLE_COULDNT_RESOLVE_PROXY: return WebError::kCannotResolveProxy;
        case CURLE_SSL_CONNECT_ERROR: return WebError::kTlsFailed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: return WebError::kCertificate;
        case CURLE_OPERATION_TIMEDOUT: return WebError::kTimeout;
        default: return curl_easy_strerror(code);
    }
}

bool IsProcessingError(CURLcode code) {
    return code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_BAD_FUNCTION_ARGUMENT ||
           code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_TOO_MANY_REDIRECTS || code == CURLE_OUT_OF_MEMORY;
}

// A line break inside a header would end it early and let the remainder pass as another header.
bool BreaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

/// One transfer, as the background thread sees it.
class WebClient::Job {
public:
    Job(const WebRequest& request, std::shared_ptr<WebTransfer> transfer) : m_Transfer(std::move(transfer)) {
        // libcurl copies string options, so the request need not outlive this constructor.
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        // A redirect must not take a protected request, with its headers and body, into the clear.
        if (ToLower(request.url).starts_with("https:")) Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        // Seconds become whole milliseconds: 2.5 gives 2500, and 0 stays 0, which libcurl takes as
        // no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that nobody wants any more.
        Set(CURLOPT_WRITEFUNCTION, &Job::OnBody);
        // libcurl keeps this pointer, so a job must stay at one address; hence the deleted copies
        // and the `unique_ptr` that holds it.
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Job::OnProgress);
        Set(CURLOPT_XFERINFODATA, m_Transfer.get());
        // Progress reports are off by default, and without this `OnProgress` would never run.
        Set(CURLOPT_NOPROGRESS, 0L);
        if (!request.caFile.empty()) {
            Set(CURLOPT_CAINFO, request.caFile.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        SetMethod(request);
        SetHeaders(request);
        // Comes after the general options because it turns redirects off again.
        if (request.signature) Sign(*request.signature);
    }

    ~Job() {
        // The handle goes first: libcurl does not copy the header list, which has to last as long
        // as the handle may use it.
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    CURL* Handle() const { return m_Easy; }
    CURLcode SetupResult() const { return m_SetupResult; }
    bool IsAborted() const { return m_Transfer->m_Aborted; }
    std::shared_ptr<WebTransfer> TakeTransfer() { return std::move(m_Transfer); }

    // Call it once, since it moves the body out. After a failed transfer, whatever part of the
    // body had arrived is left behind.
    WebResponse TakeResponse(CURLcode code) {
        WebResponse response;
        if (code != CURLE_OK) {
            response.result = IsProcessingError(code) ? WebResult::ProcessingError : WebResult::ConnectionError;
            response.error = ErrorText(code);
            return response;
        }

        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A signed request follows no redirect, so a 302 arrives here as the final status and
        // counts as a success.
        response.result = status < kFirstErrorStatus ? WebResult::Success : WebResult::StatusError;
        if (!response.Succeeded()) response.error = "HTTP status " + std::to_string(status);
        response.body = std::move(m_Body);
        // The -1 selects the last response of a redirect chain. When a name repeats, its last
        // value stays.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_Easy, CURLH_HEADER, -1, header));) {
            response.headers[ToLower(header->name)] = header->value;
        }
        return response;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // A later success does not clear an earlier failure, so one check after construction
        // covers every option.
        if (const CURLcode code = curl_easy_setopt(m_Easy, option, value); code != CURLE_OK) m_SetupResult = code;
    }

    void SetMethod(const WebRequest& request) {
        if (request.method == "GET") return;
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        // The size has to be set before the copy. Otherwise libcurl measures the body as a C
        // string and stops at its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // This replaces only the method's name: a PUT is set up like a POST, with the body
        // attached.
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void Sign(const WebSignature& signature) {
        Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + signature.region + ":s3").c_str());
        Set(CURLOPT_USERNAME, signature.keyId.c_str());
        Set(CURLOPT_PASSWORD, signature.secret.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 0L);
    }

    void SetHeaders(const WebRequest& request) {
        const auto add = [this](const std::string& line) { m_Headers = curl_slist_append(m_Headers, line.c_str()); };
        for (const auto& [name, value] : request.headers) {
            if (BreaksLine(name) || BreaksLine(value)) m_SetupResult = CURLE_BAD_FUNCTION_ARGUMENT;
            // libcurl would drop a header written as "Name:", but it sends "Name;" as a header
            // with an empty value.
            add(value.empty() ? name + ";" : name + ": " + value);
        }
        // A name with nothing after its colon stops libcurl from adding that header of its own accord.
        // It would sign such a name, though, without sending it.
        if (!request.signature) {
            for (const char* implied : {"Accept:", "Content-Type:", "Expect:"}) add(implied);
        }
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    static size_t OnBody(char* data, size_t, size_t size, void* job) {
        static_cast<Job*>(job)->m_Body.append(data, size);
        // Any other count would make libcurl fail the transfer.
        return size;
    }

    static int OnProgress(void* data, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal, curl_off_t up) {
        auto* transfer = static_cast<WebTransfer*>(data);
        // libcurl reports 0 for a total it does not know yet, so the sum can grow while the
        // transfer runs.
        transfer->m_BytesTotal = downTotal + upTotal;
        transfer->m_BytesMoved = down + up;
        return 0;
    }

    std::shared_ptr<WebTransfer> m_Transfer;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    CURLcode m_SetupResult = CURLE_OK;
    std::string m_Body;
};

WebClient::WebClient() : m_Dispatcher(Dispatcher::Main()) {}

WebClient::~WebClient() {
    if (!m_Multi) return;
    // The stop comes before the wake, or the thread could see no stop and go back to sleep. Only
    // after the join is it sure that nobody uses the multi handle.
    m_Thread.request_stop();
    Wake();
    m_Thread.join();
    m_Queued.clear();
    curl_multi_cleanup(m_Multi);
}

std::shared_ptr<WebTransfer> WebClient::Send(WebRequest request, WebCallback done) {
    // Nothing locks this first-time setup, so `Send` belongs to one thread.
    if (!m_Multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
        m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    auto transfer = std::make_shared<WebTransfer>();
    transfer->m_Callback = std::move(done);
    // Counted before setup can fail, since `HandBack` counts down on that path too.
    ++m_InFlight;

    auto job = std::make_unique<Job>(request, transfer);
    if (const CURLcode code = job->SetupResult(); code != CURLE_OK) {
        HandBack(transfer, job->TakeResponse(code));
        return transfer;
    }
    const std::scoped_lock lock(m_Mutex);
    m_Queued.push_back(std::move(job));
    Wake();
    return transfer;
}

void WebClient::Wake() {
    // libcurl allows this call from another thread. A wake that arrives between two polls is kept
    // and ends the next one at once.
    curl_multi_wakeup(m_Multi);
}

void WebClient::Run(const std::stop_token& stop) {
    std::map<CURL*, std::unique_ptr<Job>> running;
    const auto finish = [&](auto entry, CURLcode code) {
        Job& job = *entry->second;
        // Detached first, because progress reports write to the transfer that is given away below.
        curl_multi_remove_handle(m_Multi, job.Handle());
        WebResponse response = job.TakeResponse(code);
        HandBack(job.TakeTransfer(), std::move(response));
        return running.erase(entry);
    };

    while (!stop.stop_requested()) {
        // Set anew each round, as the main thread may change it. With 3, libcurl opens no fourth
        // connection to the same host.
        curl_multi_setopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(m_ConnectionLimit));
        {
            const std::scoped_lock lock(m_Mutex);
            for (std::unique_ptr<Job>& job : std::exchange(m_Queued, {})) {
                CURL* handle = job->Handle();
                curl_multi_add_handle(m_Multi, handle);
                running[handle] = std::move(job);
            }
        }
        for (auto entry = running.begin(); entry != running.end();) {
            // Erasing invalidates the current iterator, so `finish` returns the next one.
            entry = entry->second->IsAborted() ? finish(entry, CURLE_ABORTED_BY_CALLBACK) : std::next(entry);
        }

        int count = 0;
        curl_multi_perform(m_Multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count)) {
            // The result is passed by value because removing the handle invalidates the message.
            if (message->msg == CURLMSG_DONE) finish(running.find(message->easy_handle), message->data.result);
        }
        // Sleeps until a socket is ready, a libcurl timer is due, `Wake` is called or the wait
        // runs out.
        curl_multi_poll(m_Multi, nullptr, 0, kIdleWaitMs, nullptr);
    }

    // The callbacks hold main-thread objects, so the destructor drops what is left.
    const std::scoped_lock lock(m_Mutex);
    for (auto& [handle, job] : running) {
        curl_multi_remove_handle(m_Multi, handle);
        m_Queued.push_back(std::move(job));
    }
}

void WebClient::HandBack(std::shared_ptr<WebTransfer> transfer, WebResponse response) {
    m_Dispatcher.Post([transfer = std::move(transfer), response = std::move(response)]() mutable {
        // The transfer may have been aborted after its result was posted.
        if (transfer->m_Aborted) return;
        transfer->m_Response = std::move(response);
        // Set before the callback, so that an `Abort` from inside it does nothing.
        transfer->m_Done = true;
        Engine::RunOnce(transfer->m_Callback, transfer->m_Response);
    });
    // Lowered after the post, so whoever reads 0 knows that every result is already with the
    // dispatcher.
    --m_InFlight;
}

}  // namespace Engine
