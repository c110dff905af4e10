#pragma once
// The program's one translator and its sixteen languages. Translation files are
// "<app dir>/translation/<LanguageName>.qm".
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QTranslator>

class QtLinguist : public QObject
{
    Q_OBJECT

public:
    enum Language {
        Zh_SM = 1,
        Zh_TR = 2,
        English = 3,
        Japanese = 4,
        Korean = 5,
        Russian = 6,
        Arabic = 7,
        Spanish = 8,
        Portugal = 9,
        German = 10,
        Italian = 11,
        Polish = 12,
        French = 13,
        Ukrainian = 14,
        Czech = 15,
        Turkish = 16,
    };
    Q_ENUM(Language)

    QtLinguist();

    int systemLanguageIndex() const;
    static int languageIndexForLocale(const QLocale &locale);
    // Loads and installs a language; false (and the translator left empty when a
    // file was tried) for an unknown index or an unloadable file.
    bool loadLanguage(int language);
    // "<name>.qm" for a known index, empty otherwise.
    QString fileName(int language) const;
    // "<app dir>/translation/"; tests point it elsewhere.
    QString translationDirPath() const;
    void setTranslationDirPath(const QString &dir);

private:
    QTranslator m_translator;
    QMap<int, QString> m_fileNames;
    QString m_translationDir;
};
