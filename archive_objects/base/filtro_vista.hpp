#pragma once
// The record filter the customers' and suppliers' views install (`cReadRecordVista`): for each
// record the view reads it answers 1 to show it, 0 to hide it. Bits of `TipoFiltro`: 8 the CTI
// test, 16 the foreign-subject test, 128 the VAT-holder test (inside the CTI test only).

#include <cstdint>
#include <string>

namespace kal::archivi {

class cReadRecordVista {
  public:
    int32_t TipoFiltro() const { return tipoFiltro_; }
    void ImpostaTipoFiltro(int32_t tipo) { tipoFiltro_ = tipo; }
    // Bit 1 shows the subjects whose CTI flag is "S", bit 2 those whose flag is anything else.
    void ImpostaFiltroCTI(int32_t filtro) { filtroCTI_ = filtro; }
    void ImpostaCliForCodicePaeseEstero(bool attivo) { paeseEstero_ = attivo; }
    // The records are master data (else accounts).
    void ImpostaRecordCFAna(bool anagrafiche) { recordCFAna_ = anagrafiche; }
    // Bit 1 shows VAT-number holders ("T"), bit 2 non-holders ("N").
    void ImpostaFiltroTitolari(int32_t filtro) { filtroTitolari_ = filtro; }

    int32_t IRecordRead_OnRecordRead(const std::string& record) const;

  private:
    int32_t tipoFiltro_ = 0;
    int32_t filtroCTI_ = 0;
    bool paeseEstero_ = false;
    bool recordCFAna_ = false;
    int32_t filtroTitolari_ = 0;
};

}  // namespace kal::archivi
