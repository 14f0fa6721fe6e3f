// The messages of a model whose plates cannot be analysed, in Vietnamese and English.
#include "solver/PlateMessages.h"

namespace quorvat::solver {
namespace {

// Builds the error from its two texts, Vietnamese first and English second, moving both strings
// in; every message function below goes through it, so the pair always keeps the same order.
SolverError Make(std::string vietnamese, std::string english) { return {std::move(vietnamese), std::move(english)}; }
// Numbers appear as plain decimal text with no padding or grouping, e.g. 12 gives "12" and -3
// gives "-3".
std::string N(int value) { return std::to_string(value); }

}  // namespace

// The plate comes first in the parameters but second in both sentences; `joint` is the number as
// the plate names it, not a position in the joint table.
SolverError PlateMissingJointError(int plate, int joint) {
  return Make("Nút " + N(joint) + " của phần tử tấm " + N(plate) + " không tồn tại.",
              "Joint " + N(joint) + " of plate " + N(plate) + " does not exist.");
}

SolverError PlateNoMaterialError(int plate) {
  return Make("Phần tử tấm " + N(plate) + " chưa được gán vật liệu.", "Plate " + N(plate) + " has no material.");
}

SolverError PlateNoSectionError(int plate) {
  return Make("Phần tử tấm " + N(plate) + " chưa được gán tiết diện tấm.",
              "Plate " + N(plate) + " has no plate section.");
}

// `name` goes into the sentence as given, without quotes, so a name holding spaces runs straight
// into the surrounding words.
SolverError PlateUnknownMaterialError(int plate, const std::string& name) {
  return Make("Vật liệu " + name + " của phần tử tấm " + N(plate) + " không có trong bảng vật liệu.",
              "The material " + name + " of plate " + N(plate) + " is not defined.");
}

SolverError PlateUnknownSectionError(int plate, const std::string& name) {
  return Make("Tiết diện tấm " + name + " của phần tử tấm " + N(plate) + " không có trong bảng tiết diện tấm.",
              "The plate section " + name + " of plate " + N(plate) + " is not defined.");
}

// One text names both conditions, so the same message serves whichever of the two checks on the
// material failed.
SolverError PlateBadMaterialError(int plate, const std::string& name) {
  return Make("Vật liệu " + name + " của phần tử tấm " + N(plate) +
                  " có mô đun đàn hồi không dương hoặc hệ số Poisson ngoài khoảng 0 đến 0.5.",
              "The material " + name + " of plate " + N(plate) +
                  " has a modulus of elasticity that is not positive or a Poisson's ratio outside 0 to 0.5.");
}

// Only a thickness that is not positive is named here; the message does not say which of the
// section's thicknesses it was.
SolverError PlateBadSectionError(int plate, const std::string& name) {
  return Make("Tiết diện tấm " + name + " của phần tử tấm " + N(plate) + " có chiều dầy không dương.",
              "The plate section " + name + " of plate " + N(plate) + " has a thickness that is not positive.");
}

// One text covers coinciding corners, a re-entrant corner and crossing edges alike; only the
// plate's number identifies it.
SolverError PlateShapeError(int plate) {
  return Make("Bốn nút của phần tử tấm " + N(plate) + " không tạo thành một tứ giác lồi.",
              "The corners of plate " + N(plate) + " do not make a convex quadrilateral.");
}

}  // namespace quorvat::solver
