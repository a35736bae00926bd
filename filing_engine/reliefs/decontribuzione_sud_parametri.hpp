#pragma once
// The run parameters' employee and INPS position integers set to those of a payslip while the
// South decontribution of its worker is declared, and given back when the guard goes.

#include <cstring>

#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

class DipendenteBustaParametri {
  public:
    DipendenteBustaParametri(char* parametri, const char* busta) : parametri_(parametri) {
        std::memcpy(dipendente_, pds::posto(parametri, pds::parametri::PAR_DIPENDENTE), 2);
        std::memcpy(posizione_, pds::posto(parametri, pds::parametri::PAR_LAVORO_3), 2);
        std::memcpy(pds::posto(parametri, pds::parametri::PAR_DIPENDENTE),
                    pds::posto(busta, pds::buste::BU_DIPENDENTE), 2);
        std::memcpy(pds::posto(parametri, pds::parametri::PAR_LAVORO_3),
                    pds::posto(busta, pds::buste::BU_POSIZIONE_INPS), 2);
    }
    ~DipendenteBustaParametri() {
        std::memcpy(pds::posto(parametri_, pds::parametri::PAR_DIPENDENTE), dipendente_, 2);
        std::memcpy(pds::posto(parametri_, pds::parametri::PAR_LAVORO_3), posizione_, 2);
    }
    DipendenteBustaParametri(const DipendenteBustaParametri&) = delete;
    DipendenteBustaParametri& operator=(const DipendenteBustaParametri&) = delete;

  private:
    char* parametri_;
    char dipendente_[2];
    char posizione_[2];
};

}  // namespace kal::filing
