#include "archive_objects/servizi/piano_conti.hpp"

#include <string>

#include "archive_objects/base/errore.hpp"
#include "platform/descriptors/uniarc01/saldi_piano_conti.hpp"

namespace kal::archivi {

namespace ps = pds::uniarc01::saldi_piano_conti;

SaldiPianoDeiConti::SaldiPianoDeiConti() : record_(ps::tracciato) {}

SaldiPianoDeiConti::~SaldiPianoDeiConti() = default;

void SaldiPianoDeiConti::ImpostaBufferRecord(const std::string& buffer) {
    record_.ImpostaBuffer(buffer);
}

core::Dec SaldiPianoDeiConti::FldProgressivi(int tipo) {
    std::string_view nome;
    switch (tipo) {
        case 1:
            nome = ps::PSDARE.nome;
            break;
        case 2:
            nome = ps::PSAVERE.nome;
            break;
        case 3:
            nome = ps::PSSALDOINI.nome;
            break;
        case 4:
            nome = ps::PSSALDOFIN.nome;
            break;
        case 9:
            nome = ps::PSSALDOEFF.nome;
            break;
        default:
            throw ErroreArchivio(ERR_ARCHIVIO,
                                 "Tipo di progressivo del piano dei conti non "
                                 "previsto: " +
                                     std::to_string(tipo));
    }
    return record_.Campo(nome)->Decimale();
}

namespace {

void scostamento(char* record, int32_t corrente, int32_t precedente, int32_t importo,
                 int32_t percentuale) {
    const core::Dec a = core::Dec::carica(record + corrente, ps::LUNGHEZZA_IMPORTO_SALDI);
    const core::Dec b = core::Dec::carica(record + precedente, ps::LUNGHEZZA_IMPORTO_SALDI);
    const core::Dec differenza = a - b;
    core::Dec quota;
    if (!b.zero()) {
        const core::Dec base = b < core::Dec{} ? -b : b;
        quota = core::Dec::dividi(differenza * core::Dec::daIntero(100), base).arrotondato(2);
    }
    differenza.salva(record + importo, ps::LUNGHEZZA_IMPORTO_SALDI);
    quota.salva(record + percentuale, ps::LUNGHEZZA_PERCENTUALE_SALDI);
}

}  // namespace

void calcolaScostamentoPeriodi(char* record, int32_t saldo1, int32_t saldo2, int32_t saldo3,
                               int32_t scostamento12, int32_t percentuale12, int32_t scostamento23,
                               int32_t percentuale23) {
    scostamento(record, saldo1, saldo2, scostamento12, percentuale12);
    scostamento(record, saldo2, saldo3, scostamento23, percentuale23);
}

}  // namespace kal::archivi
