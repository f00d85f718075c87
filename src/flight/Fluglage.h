// Attitude: once per sub-step the controls return toward neutral, the bank
// is integrated, the slip formed and the angle of attack moved toward its
// target of trim, elevator, flaps, gusts, thermal pitch and winch rope.  On
// the ground the glider holds its ground attitude and fades it out during the
// take-off run.  Angles in radians; per-step quantities change once per
// sub-step, per-second rates are divided by Framerate.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern float SchiebewinkelBasis;             // slip without control inputs (the spin rules set it)
extern float AnstellwinkelSoll;              // target angle of attack of this step
extern float Querruder;                      // aileron roll rate, rad per step
extern float Hoehenruder;                    // elevator input, added to the target angle of attack
extern float Seitenruder;                    // rudder deflection, added to the slip
extern float NegWendemoment;                 // adverse-yaw slip from the ailerons
extern float Ruderrollrate;                  // roll rate induced by the rudder, rad per step
extern float Rollstabilitaet;                // roll tendency from the bank, rad per step
extern float GierEingabe;                    // Seitenruder + NegWendemoment
extern float TrudelRollrate;                 // roll rate of a spin, rad per step
extern float SeilAnstellwinkel;              // angle-of-attack term of the winch rope
extern float EndAnstellwinkel, EndQuerlage;  // attitude frozen at a verdict
extern float BodenlageKorrektur;             // -3/57.3 rad while a retractable gear is retracted
extern float BodenhoeheKorrektur;            // 0.3 m while a retractable gear is retracted

// Set by the control handlers for the current frame: which inputs acted.
extern Byte QuerruderAktiv, HoehenruderAktiv, SeitenruderAktiv, NegWendemomentAktiv, RuderrollenAktiv;

// One attitude step.
void Fluglage();
// Control centring, called by Fluglage.
void HoehenruderNeutral();
void QuerruderNeutral();
void SeitenruderNeutral();
// Wings level before the start (the position step calls it).
void FlaecheAusrichten();
// Slope of the terrain along the heading (rad, positive when it rises ahead).
float Gelaendeneigung();
// Flap offset of the angle of attack: one degree per notch away from the
// middle notch, following a flap change as it runs (rad).
float Klappenversatz();
// The elevator input that makes the airborne target angle of attack `alpha`
// in still air: alpha less the trim (halved on the winch), the flap offset
// and the winch rope's term.
float HoehenruderFuer(float alpha);

}  // namespace gw
