#include "shell/FileNameRequest.h"

#include "api/ekapi_routines.h"
#include "binding/FatalError.h"
#include "platform/text/CallerText.h"

#include <QRegularExpression>

#include <algorithm>

namespace shell {

namespace {

constexpr int kPathBuffer = 300;
constexpr int kExtensionBuffer = 40;
constexpr int kFilterTextMax = 29;

// The text inside one fixed-length element of a CHARACTER array: up to its
// NUL, the end of the element, or 29 characters.
QString elementText(const char* array, int elementLength, int index)
{
    const int readable = std::min(elementLength, kFilterTextMax + 1);
    QString text = platform::textFromCaller(array + qsizetype(index) * elementLength, readable);
    return text.left(kFilterTextMax).trimmed();
}

// The patterns of a list as the file dialog matches them. "*.*" means every
// file to the user program, but here it would pass over names without a dot.
QStringList dialogPatterns(const QString& list)
{
    QStringList patterns = list.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    return patterns;
}

bool sameSet(QStringList a, QStringList b)
{
    a.sort();
    b.sort();
    a.removeDuplicates();
    b.removeDuplicates();
    return a == b;
}

// "Description (patterns)". A description that already ends by showing the
// same patterns ("Library Files (*.lib)") gets them once, not twice.
QString filterText(QString description, const QString& patternList)
{
    const QStringList patterns = dialogPatterns(patternList);
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\(([^()]*)\\)$"));
    const QRegularExpressionMatch shown = shownPatterns.match(description);
    if (shown.hasMatch() && sameSet(dialogPatterns(shown.captured(1)), patterns))
        description.truncate(shown.capturedStart());
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
}

QStringList filters(const FileNameArguments& a)
{
    QStringList list;
    for (int i = 0; i < a.filterCount; ++i) {
        const QString description = elementText(a.descriptions, a.descriptionLength, i);
        const QString pattern = elementText(a.patterns, a.patternLength, i);
        // An empty description or pattern ends the list.
        if (description.isEmpty() || pattern.isEmpty())
            break;
        list << filterText(description, pattern);
    }
    return list;
}

} // namespace

platform::FileDialogRequest fileNameRequest(const FileNameArguments& a)
{
    if (!api::accepted::ekfilename_nfilters.holds(a.filterCount))
        binding::fatalApiError("ekfilename - illegal num filters",
                               { binding::namedValue("number of filters", a.filterCount) });
    if (!api::accepted::ekfilename_namelen.holds(a.nameLength))
        binding::fatalApiError("ekfilename - illegal name length, must be 256 to 300",
                               { binding::namedValue("name length", a.nameLength) });

    platform::FileDialogRequest request;
    request.save = a.save;
    request.title = platform::textFromCaller(a.title, kPathBuffer - 1);
    request.defaultSuffix = platform::textFromCaller(a.defaultExtension, kExtensionBuffer - 1).trimmed();
    if (request.defaultSuffix.startsWith(QLatin1Char('.')))
        request.defaultSuffix.remove(0, 1);
    request.initialDirectory = platform::textFromCaller(a.initialDirectory, kPathBuffer - 1).trimmed();
    // The caller's buffer is nameLength bytes: read no further, even
    // without a NUL.
    const QString name = platform::textFromCaller(a.name, std::min(a.nameLength, kPathBuffer - 1));
    if (!name.startsWith(QLatin1String("NONE")))
        request.initialName = name.trimmed();
    request.filters = filters(a);
    return request;
}

} // namespace shell
