// Finding and working the named controls of a load dialog in the widget tests.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace qvtest {

template <typename T>
T* Control(const QObject* form, const char* name) {
  T* control = form->findChild<T*>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

inline void Type(QWidget* form, const char* field, const QString& text) { Control<QLineEdit>(form, field)->setText(text); }
inline void Click(QWidget* form, const char* button) { Control<QPushButton>(form, button)->click(); }

}  // namespace qvtest
