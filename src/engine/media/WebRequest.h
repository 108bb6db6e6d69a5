#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Engine {

/// One HTTP or HTTPS download, on a thread of its own. Destroying it abandons the download.
class WebRequest final {
public:
    static constexpr size_t k_SizeLimit = 64 << 20; ///< bytes; a longer answer is a failure

    /// Starts the download at once.
    explicit WebRequest(std::string i_Url);

    /// Never waits, unless the application's time is supplied: it then waits for the end.
    bool IsDone();
    /// Once it is done: whether the server answered in full, and with no error status.
    bool HasSucceeded() const { return m_HasSucceeded; }
    /// Once it is done: the body of the answer.
    const std::string& Text() const { return m_Text; }

private:
    void download(const std::string& i_Url, const std::stop_token& i_Stop);

    std::string m_Text;
    bool m_HasSucceeded = false;
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Worker; ///< last, so that it ends before the fields it writes
};

} // namespace Engine
