#include "payslip_engine/testata/scadenze_azienda.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace te = pds::tabe;

constexpr int RIGHE_AZIENDA = 8;
constexpr int RIGHE_TABELLA = 7;
constexpr int LUNGHEZZA_RIGA = 50;

// The line of a deadline of the month, or an empty text when the date is not in the month.
std::string riga(const char* formato, std::string_view descrizione, int32_t data, int anno,
                 int mese) {
    if (data == 0) return {};
    const core::DataCivile d = core::dataDaNumero(data);
    if (d.anno != anno || d.mese != mese) return {};
    char testo[LUNGHEZZA_RIGA + 1];
    const std::string descr(descrizione);
    std::snprintf(testo, sizeof testo, formato, descr.c_str(), d.giorno, d.mese, d.anno);
    return testo;
}

}  // namespace

void sbScadenzeAziendaMese(CalcoloBustaContext* ctx) {
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    std::vector<char> tabella(static_cast<std::size_t>(te::tracciato.lunghezza), 0);
    if (fnLeggiTabellaBusta(1, 0, '1', "/usr/pag/base/tabe", tabella.data(), 0) != 1) return;
    std::vector<std::string> righe;
    const char* ditta = ctx->recordDitta;
    for (int i = 0; i < RIGHE_AZIENDA; ++i)
        righe.push_back(riga(" %s  il %d/%d/%d.", pds::testo(ditta, dt::DT_DESCRIZIONE_SCADENZA, i),
                             pds::data(ditta, dt::DT_SCADENZA, i), anno, mese));
    for (int j = 0; j < RIGHE_TABELLA; ++j)
        righe.push_back(riga(" %s il %d/%d/%d .",
                             pds::testo(tabella.data(), te::TE_DESCRIZIONE_SCADENZA, j),
                             pds::data(tabella.data(), te::TE_SCADENZA, j), anno, mese));
    std::string testo = "           SCADENZE AZIENDA NEL MESE          \n\n";
    bool almenoUna = false;
    for (const std::string& r : righe) {
        if (r.empty()) continue;
        testo += r + "\n";
        almenoUna = true;
    }
    if (almenoUna) fnMessaggioBusta(4, 15, 0, 12, testo.c_str());
}

}  // namespace kal::payslip
