#include "DProfileNameValidator.h"

#include <velkansdk/VelkanXml.h>

DProfileNameValidator::DProfileNameValidator(QObject *parent) : QValidator(parent) {}

int DProfileNameValidator::maxNameBytes()
{
    // The record's name field keeps one byte for the terminating zero.
    return int(sizeof(profileNodeInfo::name)) - 1;
}

bool DProfileNameValidator::fits(const QString &name) { return name.toUtf8().size() <= maxNameBytes(); }

QValidator::State DProfileNameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    return fits(input) ? Acceptable : Invalid;
}

void DProfileNameValidator::fixup(QString &input) const
{
    // Cut whole characters (never half a surrogate pair) until it fits.
    while (!fits(input) && !input.isEmpty()) {
        input.chop(1);
        if (!input.isEmpty() && QChar(input.back()).isHighSurrogate())
            input.chop(1);
    }
}
