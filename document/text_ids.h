#pragma once

#include <QDateTime>

#include <functional>
#include <map>
#include <string>

/// Makes the ids that tie each request to the assistant to the place where its text was selected, so that the answer
/// can be put beside it (see RememberedSelections). The page only hands an id back.
///
/// An id is the local time of the request, as in "2024-03-05-14-07-09". No two requests share one: the second request
/// within the same second has "-2" after that time, the third "-3", and so on. That holds also when the clock is set
/// back, as at the end of summer time, and a second comes round again. It is used on the user-interface thread only.
/// \code
/// TextIds ids([] { return QDateTime({2024, 3, 5}, {14, 7, 9}); });
/// ids.next(); // "2024-03-05-14-07-09"
/// ids.next(); // "2024-03-05-14-07-09-2"
/// \endcode
class TextIds
{
public:
    using Clock = std::function<QDateTime()>;

    /// The ids of the plug-in's requests, which read the local time unless a test holds the clock.
    static TextIds& shared();

    explicit TextIds(Clock clock = QDateTime::currentDateTime);

    std::string next();

    /// Answers the clock that it replaces.
    Clock setClock(Clock clock);

private:
    Clock m_clock;
    /// How many ids each second has given so far; one small entry for each second in which a request was made.
    std::map<std::string, unsigned> m_given;
};
