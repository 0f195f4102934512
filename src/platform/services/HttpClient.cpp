#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace {

// A little above the largest upload that the server takes.
constexpr size_t maxAnswerBytes = 5 << 20;
// A poll may move no more than one buffer, and there is one poll a frame.
constexpr long bufferBytes = 512 << 10;

// Empty if the address has no such part.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text ? text : "";
}

bool IsLoopback(const std::string& host) {
  static const std::regex names(R"(localhost|\[::1\]|127(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3})", std::regex::icase);
  return std::regex_match(host, names);
}

}  // namespace

// Keeps a connection open from one request to the next.
struct HttpClient::Connections {
  Connections() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Connections() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

// The request under way, and what has arrived of its answer.
struct HttpClient::Transfer {
  explicit Transfer(CURLM* multi) : multi(multi) {}
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  // These two end the transfer by taking less than they are given.
  static size_t OnHeader(char*, size_t, size_t count, Transfer* self) {
    self->received += count;
    return self->received <= maxAnswerBytes ? count : 0;
  }
  static size_t OnBody(char* bytes, size_t, size_t count, Transfer* self) {
    self->received += count;
    if (self->received > maxAnswerBytes) return 0;
    self->body.append(bytes, count);
    return count;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string body;
  size_t received = 0;
};

HttpClient::HttpClient(std::string url) : url_(std::move(url)), connections_(std::make_unique<Connections>()) {
  // Read by the parser that will make the requests, so that the two cannot disagree about the host.
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK ||
      url_.find_first_of("@?#") != std::string::npos) {
    throw std::runtime_error("The server's address must look like https://host/path.");
  }
  loopback_ = IsLoopback(UrlPart(parsed.get(), CURLUPART_HOST));
  const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "https" && !(scheme == "http" && loopback_)) {
    throw std::runtime_error("The server's address must begin with https://; plain http is for localhost only.");
  }
  while (url_.ends_with('/')) url_.pop_back();
}

HttpClient::~HttpClient() = default;

void HttpClient::Send(const HttpRequest& request) {
  transfer_ = std::make_unique<Transfer>(connections_->multi);
  for (const std::string& header : request.headers) {
    transfer_->headers = curl_slist_append(transfer_->headers, header.c_str());
  }

  // Left at libcurl's defaults on purpose: certificates are verified, and redirections are not followed.
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, (url_ + request.path).c_str());
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
  if (!request.body.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  if (loopback_) curl_easy_setopt(easy, CURLOPT_PROXY, "");  // a proxy would carry plain http off the device
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(1, request.timeout.count()));  // 0 would mean never
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // abandons a stuck name look-up instead of waiting for it
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, bufferBytes);
  curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, bufferBytes);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer_.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
  curl_multi_add_handle(connections_->multi, easy);
}

std::optional<HttpAnswer> HttpClient::Poll() {
  if (!transfer_) return std::nullopt;
  int count = 0;
  curl_multi_perform(connections_->multi, &count);
  const CURLMsg* finished = curl_multi_info_read(connections_->multi, &count);
  if (!finished) return std::nullopt;

  HttpAnswer answer;
  if (transfer_->received > maxAnswerBytes) {
    answer.failure = "The answer is too long";
  } else if (finished->data.result != CURLE_OK) {
    answer.failure = curl_easy_strerror(finished->data.result);
  } else {
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.body = std::move(transfer_->body);
  }
  transfer_.reset();
  return answer;
}
