#include "platform/ui/kal_cf.hpp"

namespace kal::ui {

KalCF::KalCF(QWidget* genitore) : KalInput(genitore) {
    KalLenL(16);
    KalUppercase(true);
}

}  // namespace kal::ui
