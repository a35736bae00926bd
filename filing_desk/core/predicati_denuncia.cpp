#include "filing_desk/core/predicati_denuncia.hpp"

#include "filing_desk/editor/routine_editor.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

std::string fnTipoRecordMTele(const toolbox::AISRecord& record) {
    const char c = pds::lettera(record.Buffer(), pds::mtele::MTTR_PER);
    return c == ' ' || c == '\0' ? std::string() : std::string(1, c);
}

int16_t fnTrimestreDelMese(int16_t mese) {
    return static_cast<int16_t>(mese / 3 + (mese % 3 != 0 ? 1 : 0));
}

bool fnIsLavoratoreSportSpettacolo(const toolbox::AISRecord* record) {
    if (record == nullptr) return false;
    const auto tipo = editor::routineEditor().fnTipoLavoratoreSportSpettacoloW32;
    return tipo != nullptr && tipo(record->Buffer().c_str()) != 0;
}

bool fnIsOperaioTempoIndeterminato(const toolbox::AISRecord& record) {
    return pds::lettera(record.Buffer(), pds::mtele::DMAGD_TIPMAN) == '2';
}

bool fnIsAnticipazionePrestazione(const toolbox::AISRecord& record) {
    static constexpr std::string_view CODICI = "STNCRBD";
    const char c = pds::lettera(record.Buffer(), pds::exdmag::DMAGR_TIPRETR_R);
    return c != ' ' && c != '\0' && CODICI.find(c) != std::string_view::npos;
}

bool sbCalcolaDifferenzaDebitoCredito(int32_t azienda, toolbox::AISRecord& atele) {
    namespace at = pds::atele;
    const auto calcola = editor::routineEditor().sbQuadratura_CalcolaDifferenzaDebitoCreditoW32;
    if (calcola == nullptr) return false;
    const std::string& a = atele.Buffer();
    calcola(azienda, pds::intero(a, at::ATANNO), pds::posto(a.data(), at::ATDADATQUADEB),
            pds::posto(a.data(), at::ATDADATQUACRE), pds::posto(atele.Dati(), at::ATDIFDEBCRE));
    // The controls that show the difference are told of it; the record's changed flag stays as
    // it was, since the difference follows from the totals and is no change of its own.
    const bool cambiato = atele.IsChanged();
    if (toolbox::RecordField* f = atele.Campo(at::ATDIFDEBCRE.nome))
        f->ImpostaDecimale(pds::dec(a.data(), at::ATDIFDEBCRE));
    atele.IsChanged(cambiato);
    return true;
}

bool fnIsPartTimeAgevolato(const toolbox::AISRecord& record) {
    const char c = pds::lettera(record.Buffer(), pds::exdmag::DMAGR_PARTTIME);
    return c == '1' || c == '2';
}

std::string fnValorePerTipoManodopera(const toolbox::AISRecord& record,
                                      const std::vector<std::string>& valori) {
    if (valori.size() < 2) return {};
    switch (pds::lettera(record.Buffer(), pds::mtele::DMAGD_TIPMAN)) {
        case '1':
            return valori[0];
        case '2':
            return valori[1];
        default:
            return {};
    }
}

}  // namespace kal::desk
