#include "payslip_engine/regole_comuni/causali_fisse.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

int fnIsCausaleWelfare(const char* personalizzazione) {
    static constexpr const char* WELFARE[] = {"FRIPRE", "PRVBEN", "PRVPRE", "ASSBEN",
                                              "ASSPRE", "BENWEL", "BENPRE"};
    for (const char* w : WELFARE)
        if (std::strncmp(personalizzazione, w, 6) == 0) return 1;
    return 0;
}

}  // namespace kal::payslip
