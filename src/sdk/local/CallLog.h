#pragma once

#include <deque>
#include <string>

namespace Cellblock::Sdk {

/// The latest calls that a local service got, a line each, oldest first. Keys are never among them.
class CallLog {
public:
    static constexpr size_t k_Capacity = 256;

    const std::deque<std::string>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

protected:
    void record(std::string i_Call) {
        if (m_Calls.size() == k_Capacity) m_Calls.pop_front();
        m_Calls.push_back(std::move(i_Call));
    }

private:
    std::deque<std::string> m_Calls;
};

} // namespace Cellblock::Sdk
