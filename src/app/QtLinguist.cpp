/*
 * Maps each Language value to a translation file named after its enum key, picks a language from a
 * locale, and loads the chosen file from the translation folder into one translator installed on
 * the application.
 */
#include "QtLinguist.h"

#include "DAppPaths.h"

#include <QCoreApplication>
#include <QMetaEnum>

namespace {
// Read by Qt itself when a translation is installed: "RTL" in right-to-left
// languages turns the whole interface around. Listed here so that every
// translation file carries it.
[[maybe_unused]] const struct
{
    const char *source;
    const char *comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                        "Translate this string to the string 'LTR' in left-to-right languages or to "
                                        "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                        "widget layout.");
} // namespace

QtLinguist::QtLinguist() : QObject(nullptr)
{
    // Zh_SM gives "Zh_SM.qm" and English gives "English.qm"; a new enum value gets its file name
    // with no other change.
    const QMetaEnum e = QMetaEnum::fromType<Language>();
    for (int i = 0; i < e.keyCount(); ++i)
        m_fileNames.insert(e.value(i), QStringLiteral("%1.qm").arg(QLatin1String(e.key(i))));
}

int QtLinguist::systemLanguageIndex() const
{
    return languageIndexForLocale(QLocale::system());
}

int QtLinguist::languageIndexForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    // Chinese for China gives simplified; any other country, such as Taiwan, gives traditional.
    // Languages not listed fall back to English.
    case QLocale::Chinese: return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::English: return English;
    case QLocale::Japanese: return Japanese;
    case QLocale::Korean: return Korean;
    case QLocale::Russian: return Russian;
    case QLocale::Arabic: return Arabic;
    case QLocale::Spanish: return Spanish;
    case QLocale::Portuguese: return Portugal;
    case QLocale::German: return German;
    case QLocale::Italian: return Italian;
    case QLocale::Polish: return Polish;
    case QLocale::French: return French;
    case QLocale::Ukrainian: return Ukrainian;
    case QLocale::Czech: return Czech;
    case QLocale::Turkish: return Turkish;
    default: return English;
    }
}

QString QtLinguist::fileName(int language) const
{
    return m_fileNames.value(language);
}

QString QtLinguist::translationDirPath() const
{
    if (!m_translationDir.isEmpty())
        return m_translationDir;
    return DAppPaths::dataPath(QStringLiteral("translation")) + QLatin1Char('/');
}

void QtLinguist::setTranslationDirPath(const QString &dir)
{
    // Keeps one trailing slash for the concatenation in loadLanguage: "/tmp/tr" becomes
    // "/tmp/tr/"; an empty argument becomes "/", not the default folder.
    m_translationDir = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

bool QtLinguist::loadLanguage(int language)
{
    // An unknown index returns before the translator is touched.
    if (!m_fileNames.contains(language))
        return false;
    const QString file = translationDirPath() + m_fileNames.value(language);
    if (!m_translator.load(file, QString(), QString(), QString()))
        return false;
    // Installed only after a successful load; the application does not own the translator, so this
    // object must outlive its use.
    QCoreApplication::installTranslator(&m_translator);
    return true;
}
