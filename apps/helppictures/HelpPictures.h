// The pictures of the dialogs on the help pages, made from the dialogs themselves so that they
// stay true as the dialogs change.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"

class QWidget;

namespace quorvat {

// The names of the pictures ("units" stands for "pictures/units.png" beside each language's pages).
std::vector<std::string> HelpPictureNames();

// The sample models copied into a clean folder of their own ("quorvat-samples", as an engineer
// copies them before a first run), and the building NHA3TANG read from there, analysed and its
// steel arranged: the Open dialog's picture shows that folder, the detailing editor's picture the
// building's detailing members. Analysis and arrangement run in the work folder (QUORVAT_HOME).
class HelpPictureSamples {
 public:
  explicit HelpPictureSamples(const std::string& samplesFolder);
  const QString& Folder() const { return folder_; }
  // The analysed and arranged building; none when any step failed (`Failure` says which).
  const std::optional<Model>& Building() const { return building_; }
  const std::string& Failure() const { return failure_; }

 private:
  QTemporaryDir temp_;
  QString folder_;
  std::optional<Model> building_;
  std::string failure_;
};

// The dialog of picture `name`, filled as the picture shows it, in the current language; null for
// a name not in HelpPictureNames.
std::shared_ptr<QWidget> MakeHelpPictureDialog(const std::string& name, const HelpPictureSamples& samples);

// Shows every dialog offscreen in each interface language and saves its picture as
// `<helpFolder>/<vi|en>/pictures/<name>.png`, the sample models taken from `samplesFolder`. Needs a
// QApplication. Answers the names of the pictures that could not be written (empty when all were).
std::vector<std::string> WriteHelpPictures(const std::string& helpFolder, const std::string& samplesFolder);

}  // namespace quorvat
