#pragma once
// Keeps a profile name within what the profile file's name field holds
// (counted in UTF-8 bytes, as the field stores it).
#include <QValidator>

class DProfileNameValidator : public QValidator
{
    Q_OBJECT
public:
    explicit DProfileNameValidator(QObject *parent = nullptr);

    // The most UTF-8 bytes a stored profile name can have.
    static int maxNameBytes();
    static bool fits(const QString &name);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
