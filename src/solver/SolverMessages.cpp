// The messages of a failed analysis, in Vietnamese and English.
#include "solver/SolverMessages.h"

#include "solver/ReportLanguage.h"

namespace quorvat::solver {
namespace {

// Each message below is built with the Vietnamese text first and the English second, the order in
// which MessageText reads them back.
SolverError Make(std::string vietnamese, std::string english) { return {std::move(vietnamese), std::move(english)}; }
// The plain decimal form of a number, as it appears in every message: 12 gives "12", -3 gives
// "-3".
std::string N(int value) { return std::to_string(value); }

}  // namespace

// Indexes 0 to 2 are the translations and 3 to 5 the rotations. Any other value, negative
// included, gives "?", so a message can still be built for a direction outside the table without
// reading past it.
const char* DirectionName(int direction) {
  static const char* const names[6] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
  return direction >= 0 && direction < 6 ? names[direction] : "?";
}

SolverError ZeroLengthMemberError(int member) {
  return Make("Thanh " + N(member) + " có chiều dài bằng 0.", "Member " + N(member) + " has zero length.");
}

SolverError RigidZonesTooLongError(int member) {
  return Make("Vùng cứng của thanh " + N(member) + " dài bằng hoặc hơn cả thanh.",
              "The rigid end zones of member " + N(member) + " take its whole length.");
}

// Joint 7 with direction 2 reads "joint 7 is free in direction UZ" in the English line.
SolverError MechanismError(int joint, int direction) {
  return Make("Kết cấu biến hình: nút " + N(joint) + " tự do theo phương " + DirectionName(direction) +
                  ". Hãy kiểm tra liên kết gối và liên kết thanh.",
              "The structure is a mechanism: joint " + N(joint) + " is free in direction " +
                  DirectionName(direction) + ". Check the supports and the member end releases.");
}

// The separator goes only between numbers, so {3, 4, 5} gives "3, 4, 5", one number gives it
// alone, and an empty vector gives an empty string.
std::string NumberList(const std::vector<int>& numbers) {
  std::string list;
  for (const int n : numbers) list += (list.empty() ? "" : ", ") + N(n);
  return list;
}

// Each motion becomes one clause, and clauses are joined by "; " in both languages. The clause
// about slack members is added only when that motion has some. For example, joint 4 in direction 0
// moving joints {4, 5} with no slack members gives "joint 4 is free in direction UX, with joints
// 4, 5 moving freely together".
SolverError LoadedMotionError(const std::vector<LoadedMotion>& motions, int loadCase, const std::string& combination) {
  std::string vietnamese, english;
  for (const LoadedMotion& m : motions) {
    const std::string moved = NumberList(m.joints);
    const std::string slack = NumberList(m.slackMembers);
    vietnamese += (vietnamese.empty() ? "" : "; ") + std::string("nút ") + N(m.joint) + " tự do theo phương " +
                  DirectionName(m.direction) + ", cùng các nút " + moved + " chuyển động tự do" +
                  (slack.empty() ? std::string() : " (các thanh giằng " + slack + " không làm việc)");
    english += (english.empty() ? "" : "; ") + std::string("joint ") + N(m.joint) + " is free in direction " +
               DirectionName(m.direction) + ", with joints " + moved + " moving freely together" +
               (slack.empty() ? std::string() : " (the sway of a bay whose braces " + slack + " are slack)");
  }
  // Chooses between the singular and plural ending of the sentence. An empty motions vector counts
  // as plural and leaves the clause list empty.
  const bool one = motions.size() == 1;
  // An empty combination name makes the load case number the subject; any other name is used as it
  // stands. Load case 2 with no name gives "the loads of load case 2 act along that motion."
  return Make("Kết cấu biến hình: " + vietnamese + " và tải trọng " +
                  (combination.empty() ? "phương án tải " + N(loadCase) : "tổ hợp " + combination) +
                  (one ? " có thành phần theo chuyển động đó." : " có thành phần theo các chuyển động đó.") +
                  " Hãy kiểm tra liên kết gối, liên kết thanh và hệ giằng.",
              "The structure is a mechanism: " + english + ", and the loads of " +
                  (combination.empty() ? "load case " + N(loadCase) : "combination " + combination) +
                  (one ? " act along that motion." : " act along these motions.") +
                  " Check the supports, the member end releases and the bracing.");
}

SolverError MemberMechanismError(int member) {
  return Make("Thanh " + N(member) + " biến hình dưới tải trọng tác dụng: kiểm tra giải phóng liên kết hai đầu thanh.",
              "Member " + N(member) + " cannot carry its loads: check the releases at its two ends.");
}

// The load-case form of the settling failure; NotSettledCombinationError below is the same
// sentence naming a combination instead.
SolverError NotSettledError(int loadCase, int iterations) {
  return Make("Các thanh chỉ chịu kéo hoặc chỉ chịu nén không ổn định sau " + N(iterations) +
                  " lần lặp (phương án tải " + N(loadCase) + ").",
              "The tension-only and compression-only members did not settle after " + N(iterations) +
                  " iterations (load case " + N(loadCase) + ").");
}

SolverError NotSettledCombinationError(const std::string& combination, int iterations) {
  return Make("Các thanh chỉ chịu kéo hoặc chỉ chịu nén không ổn định sau " + N(iterations) + " lần lặp (tổ hợp " +
                  combination + ").",
              "The tension-only and compression-only members did not settle after " + N(iterations) +
                  " iterations (combination " + combination + ").");
}

SolverError NoMaterialError(int member) {
  return Make("Thanh " + N(member) + " chưa được gán vật liệu.", "Member " + N(member) + " has no material.");
}

SolverError NoSectionError(int member) {
  return Make("Thanh " + N(member) + " chưa được gán tiết diện.", "Member " + N(member) + " has no section.");
}

SolverError UnknownMaterialError(int member, const std::string& name) {
  return Make("Vật liệu " + name + " của thanh " + N(member) + " không có trong bảng vật liệu.",
              "The material " + name + " of member " + N(member) + " is not defined.");
}

SolverError UnknownSectionError(int member, const std::string& name) {
  return Make("Tiết diện " + name + " của thanh " + N(member) + " không có trong bảng tiết diện.",
              "The section " + name + " of member " + N(member) + " is not defined.");
}

SolverError BadSectionError(int member, const std::string& name) {
  return Make("Tiết diện " + name + " của thanh " + N(member) + " có diện tích hoặc mô men quán tính không dương.",
              "The section " + name + " of member " + N(member) + " has an area or moment of inertia that is not positive.");
}

SolverError BadMaterialError(int member, const std::string& name) {
  return Make("Vật liệu " + name + " của thanh " + N(member) + " có mô đun đàn hồi không dương.",
              "The material " + name + " of member " + N(member) + " has a modulus of elasticity that is not positive.");
}

SolverError MissingJointError(int member, int joint) {
  return Make("Nút " + N(joint) + " của thanh " + N(member) + " không tồn tại.",
              "Joint " + N(joint) + " of member " + N(member) + " does not exist.");
}

SolverError NotPlaneError(int joint) {
  return Make("Khung phẳng: nút " + N(joint) + " không nằm trong mặt phẳng của kết cấu.",
              "Plane frame: joint " + N(joint) + " does not lie in the plane of the structure.");
}

// A reason is wrapped as " (reason)" only when it is not empty. With path "a.q" and English reason
// "truncated", the English line reads "The model file a.q cannot be read (truncated)."
SolverError ModelUnreadableError(const std::string& path, const std::string& vietnameseReason,
                                 const std::string& englishReason) {
  const auto why = [](const std::string& reason) { return reason.empty() ? std::string() : " (" + reason + ")"; };
  return Make("Không đọc được tệp mô hình " + path + why(vietnameseReason) + ".",
              "The model file " + path + " cannot be read" + why(englishReason) + ".");
}

// The count is shown only when it is above 65535. Called with 65535 or less, the message keeps
// just the limit. The Vietnamese line groups the digits with a dot, the English line with a comma.
SolverError TooManyMembersError(std::size_t members) {
  const std::string count = std::to_string(members);
  return Make("Mô hình có nhiều hơn 65.535 thanh" + (members > 65535 ? " (" + count + " thanh)" : std::string()) +
                  ": các tệp kết quả ghi số thứ tự thanh bằng 16 bit.",
              "The model has more than 65,535 members" + (members > 65535 ? " (" + count + ")" : std::string()) +
                  ": the result files hold member positions in 16 bits.");
}

// The reason is always put in parentheses, even when it is empty.
SolverError NoModelPathError(const std::string& reason) {
  return Make("Không tìm thấy tên tệp mô hình trong Quorvat.sys (" + reason + ").",
              "No model path in Quorvat.sys (" + reason + ").");
}

// The reason follows the colon as given, with no full stop added.
SolverError ResultWriteError(const std::string& reason) {
  return Make("Có lỗi khi ghi tệp kết quả: " + reason, "The result files cannot be written: " + reason);
}

SolverError NoLoadCaseError() {
  return Make("Mô hình chưa có phương án tải trọng nào.", "The model has no load case.");
}

// Vietnamese or English alone returns that line. Both breaks out of the switch, as does any value
// not listed, and gets the two lines joined by a newline, Vietnamese first.
std::string MessageText(const SolverError& error) {
  switch (CurrentReportLanguage()) {
    case ReportLanguage::Vietnamese: return error.vietnamese;
    case ReportLanguage::English: return error.english;
    case ReportLanguage::Both: break;
  }
  return error.vietnamese + "\n" + error.english;
}

}  // namespace quorvat::solver

namespace quorvat::solver {
// Builds the pair by brace initialisation rather than through Make, with the same order: the
// Vietnamese text first, the English second.
SolverError NoWindDataError(int member, int loadCase) {
  return {"Thanh " + std::to_string(member) + " có tải trọng gió ở phương án tải " + std::to_string(loadCase) +
              " nhưng chưa khai báo các thông số tải trọng gió (vùng áp lực, dạng địa hình).",
          "Member " + std::to_string(member) + " carries a wind load in load case " + std::to_string(loadCase) +
              " but the model has no wind parameters (pressure zone, terrain)."};
}
}  // namespace quorvat::solver

namespace quorvat::solver {
// The design, grade, group and section messages below also build the pair directly, with the
// Vietnamese text first.
SolverError UnknownDesignError(int member, const std::string& name) {
  return {"Kiểu thiết kế " + name + " của thanh " + std::to_string(member) + " không có trong bảng thiết kế.",
          "The design definition " + name + " of member " + std::to_string(member) + " is not defined."};
}
// The grade is quoted as given, with the member number first.
SolverError ConcreteGradeError(int member, const std::string& grade) {
  return {"Thanh " + std::to_string(member) + ": không có mác (cấp độ bền) bê tông " + grade + " trong thư viện vật liệu.",
          "Member " + std::to_string(member) + ": the concrete grade " + grade + " is not in the material library."};
}
// The steel group name is quoted as given, in the same form as the concrete grade message.
SolverError SteelGroupError(int member, const std::string& group) {
  return {"Thanh " + std::to_string(member) + ": không có nhóm cốt thép " + group + " trong thư viện vật liệu.",
          "Member " + std::to_string(member) + ": the steel group " + group + " is not in the material library."};
}
// The section name comes last, in parentheses, after the rule about rectangular and circular
// concrete sections.
SolverError DesignSectionError(int member, const std::string& section) {
  return {"Thanh " + std::to_string(member) + ": chỉ thiết kế được tiết diện bê tông chữ nhật hoặc tròn (tiết diện " + section + ").",
          "Member " + std::to_string(member) + ": only rectangular and circular concrete sections can be designed (section " + section + ")."};
}
// ---------------------------------------------------------------------------------------------
// Plates.

SolverError PlateMissingJointError(int plate, int joint) {
  // The plate messages mirror the member ones but name a plate element, and they go back to Make
  // and N.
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

SolverError PlateUnknownMaterialError(int plate, const std::string& name) {
  return Make("Vật liệu " + name + " của phần tử tấm " + N(plate) + " không có trong bảng vật liệu.",
              "The material " + name + " of plate " + N(plate) + " is not defined.");
}

SolverError PlateUnknownSectionError(int plate, const std::string& name) {
  return Make("Tiết diện tấm " + name + " của phần tử tấm " + N(plate) + " không có trong bảng tiết diện tấm.",
              "The plate section " + name + " of plate " + N(plate) + " is not defined.");
}

// The sentence names both conditions at once, a modulus that is not positive and a Poisson's ratio
// outside 0 to 0.5, whichever of them applies.
SolverError PlateBadMaterialError(int plate, const std::string& name) {
  return Make("Vật liệu " + name + " của phần tử tấm " + N(plate) +
                  " có mô đun đàn hồi không dương hoặc hệ số Poisson ngoài khoảng 0 đến 0.5.",
              "The material " + name + " of plate " + N(plate) +
                  " has a modulus of elasticity that is not positive or a Poisson's ratio outside 0 to 0.5.");
}

SolverError PlateBadSectionError(int plate, const std::string& name) {
  return Make("Tiết diện tấm " + name + " của phần tử tấm " + N(plate) + " có chiều dầy không dương.",
              "The plate section " + name + " of plate " + N(plate) + " has a thickness that is not positive.");
}

// The English line speaks of the corners; the Vietnamese line names the four joints.
SolverError PlateShapeError(int plate) {
  return Make("Bốn nút của phần tử tấm " + N(plate) + " không tạo thành một tứ giác lồi.",
              "The corners of plate " + N(plate) + " do not make a convex quadrilateral.");
}

}  // namespace quorvat::solver
