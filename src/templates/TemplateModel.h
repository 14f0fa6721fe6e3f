// What every template generator shares: the refusal of a frame too large for the 16-bit element
// numbers, and the model emptied before a template replaces it.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// True when `joints` joints and `members` members can be numbered from 1 within 65535; otherwise
// says so and answers false, so that the caller changes nothing.
bool TemplateFits(long long joints, long long members, Reporter& reporter);

// Empties the whole model and its grid points before a portal frame or a truss replaces it.
void EmptyModelForTemplate(Model& model);

// Appends joint and member, numbered on from the last of their kind, with their defaults. The
// generators have checked the numbers beforehand, so both always succeed.
int AddTemplateJoint(Model& model, double x, double y, double z);
void AddTemplateMember(Model& model, int nodeI, int nodeJ);

}  // namespace quorvat
