/*
 * Keeps one queue for the whole process. take removes the front answer and next only peeks at it;
 * both give an empty optional when nothing is queued.
 */
#include "platform/automation/AnswerQueue.h"

namespace platform {

AnswerQueue& AnswerQueue::instance()
{
    static AnswerQueue queue;
    return queue;
}

std::optional<ScriptAnswer> AnswerQueue::next() const
{
    if (m_answers.empty())
        return std::nullopt;
    return m_answers.front();
}

std::optional<ScriptAnswer> AnswerQueue::take()
{
    if (m_answers.empty())
        return std::nullopt;
    ScriptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace platform
