// Capture of the id-prefixed texts of Qt forms and their translation.
#include "core/ui/FormTranslation.h"

#include "core/Language.h"

namespace quorvat {

int TXXComponent::Add(TXXProperty property) { Properties.push_back(std::move(property)); return Count() - 1; }
int TXXForm::Add(std::unique_ptr<TXXComponent> c) { Components.push_back(std::move(c)); return Count() - 1; }
TXXComponent* TXXForm::FindByName(const QString&) const { return nullptr; }
TXXComponent* TXXForm::FindByObject(const QObject*) const { return nullptr; }
int TXXForms::Add(std::unique_ptr<TXXForm> f) { Forms.push_back(std::move(f)); return Count() - 1; }
TXXForm* TXXForms::FindByName(const QString&) const { return nullptr; }
TXXForm* TXXForms::FindByForm(const QWidget*) const { return nullptr; }
TXXForms* CapturedForms() { return nullptr; }
void PrepareForm(QWidget*) {}
void CaptureForm(QWidget*) {}
void CaptureAllForms() {}
void TranslateForm(QWidget*) {}
void TranslateAllForms() {}
bool CaptureProperty(QObject*, TXXComponent&, const QString&, const QString&) { return false; }
bool SetStringProperty(QObject*, const QString&, const QString&) { return false; }
void ApplyComponentTexts(QObject*, const TXXComponent*) {}
LanguageNotifyEvent::LanguageNotifyEvent() : QEvent(EventType()) {}
QEvent::Type LanguageNotifyEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}
QString UiText(int id) { return QString::fromStdString(GetText(id)); }

}  // namespace quorvat
