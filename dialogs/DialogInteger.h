#pragma once

#include "dialogs/ValueDialog.h"

namespace dialogs {

// "Enter an integer value": a decimal integer within minimum..maximum.
class DialogInteger : public ValueDialog {
    Q_OBJECT
public:
    DialogInteger(const QString& prompt, int value, int minimum, int maximum);

    // The value shown at the start, or the one accepted with OK.
    int value() const { return m_value; }

    static QString caption();

protected:
    QString refusalOf(const QString& entry) const override;
    void take(const QString& entry) override;

private:
    int m_value;
    int m_minimum;
    int m_maximum;
};

} // namespace dialogs
