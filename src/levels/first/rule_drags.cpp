// Drag levels whose drops are judged by what was dropped where: a flame passed on, waste sorted into its bin,
// the one right piece, a side chosen and pieces merged into one.

#include "mechanics/each_once.h"
#include "mechanics/moves.h"

namespace mindloft {

/// The match lights at its box and lights the candle, and the candle lights the gas. A lit match at the gas
/// fails and puts out everything, so that the chain starts again.
class Level303CellManager : public BaseCellManager {
  COMPONENT(Level303CellManager, BaseCellManager)
  FIELDS(lightMatchTransitions, lightCandleTransitions, lightGasLampTransitions, lightGasStoveTransitions,
         resetMatchTransitions, resetTransitions, finalTransitions)
  HANDLERS(Reset)

  enum Appliance { GasLamp, GasStove };

  Ref<TransitionSet> lightMatchTransitions, lightCandleTransitions, lightGasLampTransitions,
      lightGasStoveTransitions, resetMatchTransitions, resetTransitions, finalTransitions;
  bool isMatchLighted = false, isCandleLighted = false;
  /// Each appliance counts once, however often the candle touches it.
  EachOnce lit;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    const std::string &dragged = objects[0]->Name(), &touched = objects[1]->Name();
    const bool atGas = touched == "GasLamp" || touched == "GasStove";
    if (dragged == "MatchStick") {
      if (touched == "MatchBox" && !isMatchLighted) {
        Play(lightMatchTransitions);
        isMatchLighted = true;
      } else if (atGas && isMatchLighted) {
        Play(resetMatchTransitions);
        Reset();
        Failure();
      } else if (touched == "Candle" && isMatchLighted) {
        isCandleLighted = true;
        Play(lightCandleTransitions);
      }
    } else if (dragged == "Candle" && isCandleLighted && atGas) {
      const bool isLamp = touched == "GasLamp";
      if (!lit.Count(isLamp ? GasLamp : GasStove)) return;
      Play(isLamp ? lightGasLampTransitions : lightGasStoveTransitions);
      isMatchLighted = false;
      if (++stepSize == questionStepSize) Run(C_Final());
    }
  }

  /// Puts out the match, the candle and the gas.
  void Reset() {
    stepSize = 0;
    isMatchLighted = isCandleLighted = false;
    lit.Clear();
    Play(resetTransitions);
  }

  Routine C_Final() {
    co_await Seconds(0.75f);
    Play(finalTransitions);
    co_await Seconds(0.75f);
    ReportSuccess();
  }
};
REGISTER(Level303CellManager)

}  // namespace mindloft
