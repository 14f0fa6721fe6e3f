// Capture of the id-prefixed texts of Qt forms and their translation (the creation contract).
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace quorvat {

// One captured text property: the property's name ("text", "toolTip", "item:3", ...) and its id.
struct TXXProperty {
  QString PropName;
  int TextId = 0;
};

// The captured properties of one object of a form (or of the form itself).
class TXXComponent {
 public:
  std::vector<TXXProperty> Properties;  // in capture order
  QString Name;                         // the objectName at capture time
  QPointer<QObject> Object;             // the object itself, so that unnamed objects are found too

  int Count() const { return static_cast<int>(Properties.size()); }
  const TXXProperty& Items(int index) const { return Properties.at(index); }
  int Add(TXXProperty property);
};

// The capture of one form: its own properties and those of the objects it holds.
class TXXForm {
 public:
  std::vector<std::unique_ptr<TXXComponent>> Components;  // objects of the form, in capture order
  QString Name;
  std::unique_ptr<TXXComponent> FormComponent;
  QPointer<QWidget> Form;
  const QObject* FormKey = nullptr;  // identity of the form, also while it is being destroyed

  int Count() const { return static_cast<int>(Components.size()); }
  TXXComponent* Items(int index) const { return Components.at(index).get(); }
  int Add(std::unique_ptr<TXXComponent> component);
  // First component record of that name (case-sensitive), nullptr when none.
  TXXComponent* FindByName(const QString& name) const;
  // The record of that object, nullptr when none.
  TXXComponent* FindByObject(const QObject* object) const;
};

// All captured forms. A form's record is dropped when the form is destroyed.
class TXXForms {
 public:
  std::vector<std::unique_ptr<TXXForm>> Forms;

  int Count() const { return static_cast<int>(Forms.size()); }
  TXXForm* Items(int index) const { return Forms.at(index).get(); }
  int Add(std::unique_ptr<TXXForm> form);
  TXXForm* FindByName(const QString& name) const;
  TXXForm* FindByForm(const QWidget* form) const;
};

// The program's captures; nullptr until the first capture.
TXXForms* CapturedForms();

// The creation contract every form runs at the end of its constructor (after setupUi): captures
// the form's id-prefixed texts, reloads the table of the current language and translates this
// form only. Other open forms are left as they are, so captions code set on them stay.
// A form's caption is its windowTitle, which the window manager's title bar shows; a dialog
// parented to another form is a form of its own and runs the contract itself.
void PrepareForm(QWidget* form);

// Captures the id-prefixed texts of the form and of every object it holds: a text "#<id>:<text>"
// is recorded with its id and replaced by <text>. An object already captured keeps its first
// record; prefixed texts found later (objects added since) are recorded too.
void CaptureForm(QWidget* form);

// Captures every open top-level form (the application's widgets), as the first capture does.
void CaptureAllForms();

// Applies the loaded table to one captured form, then sends it the LanguageNotify event.
void TranslateForm(QWidget* form);
// TranslateForm for every captured form still open, in capture order (a language switch).
void TranslateAllForms();

// Records one property when its value carries a prefix, and strips it. True when recorded.
bool CaptureProperty(QObject* object, TXXComponent& capture, const QString& propName,
                     const QString& value);
// Sets a text property by name ("text", "item:3", ...); false when the object has no such property.
bool SetStringProperty(QObject* object, const QString& propName, const QString& text);
// Applies the loaded table to the captured properties of one object (id 1200 never changes).
void ApplyComponentTexts(QObject* object, const TXXComponent* capture);

// Sent to a form after it was translated.
class LanguageNotifyEvent : public QEvent {
 public:
  LanguageNotifyEvent();
  static QEvent::Type EventType();
};

// The text of an id in the current language as a QString (GetText on the screen side).
QString UiText(int id);

}  // namespace quorvat
