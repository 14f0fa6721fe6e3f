// Finding and working the named controls of a dialog in the widget tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

namespace qvtest {

// The form's child of that name and type; a missing one fails the test where it is asked for.
template <typename T>
T* Control(const QObject* form, const char* name) {
  T* control = form->findChild<T*>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

inline void Type(QWidget* form, const char* field, const QString& text) { Control<QLineEdit>(form, field)->setText(text); }
inline void Click(QWidget* form, const char* button) { Control<QAbstractButton>(form, button)->click(); }
inline QString Text(QWidget* form, const char* field) { return Control<QLineEdit>(form, field)->text(); }
inline bool Enabled(QWidget* form, const char* field) { return Control<QLineEdit>(form, field)->isEnabled(); }

}  // namespace qvtest
