#pragma once

#include "dialogs/ValueDialog.h"

namespace dialogs {

// "Enter a real value": a 32-bit real within minimum..maximum.
class DialogReal : public ValueDialog {
    Q_OBJECT
public:
    DialogReal(const QString& prompt, float value, float minimum, float maximum);

    // The value shown at the start, or the one accepted with OK.
    float value() const { return m_value; }

    static QString caption();

protected:
    QString refusalOf(const QString& entry) const override;
    void take(const QString& entry) override;

private:
    float m_value;
    float m_minimum;
    float m_maximum;
};

} // namespace dialogs
