#include "payslip_engine/testata/note_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/regole_comuni/assistenza_fiscale.hpp"
#include "platform/base/date.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ditte_n.hpp"
#include "platform/descriptors/pag/residui_730.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dn = pds::ditte_n;
namespace rcb = pds::riga_causale_busta;
namespace r7 = pds::residui_730;

constexpr const char* ARCHIVIO_DITTE = "/usr/pag/base/ditte";
constexpr int RIGHE_NOTE = host::NUMERO_RIGHE_NOTE;
constexpr int LUNGHEZZA_NOTA = host::LUNGHEZZA_RIGA_NOTE;

bool rigaNotaLibera(const char* riga) {
    for (int i = 0; i < LUNGHEZZA_NOTA; ++i)
        if (riga[i] != ' ' && riga[i] != '\0') return false;
    return true;
}

void scriviNota(char* riga, std::string_view testo) {
    std::memset(riga, ' ', LUNGHEZZA_NOTA);
    std::memcpy(riga, testo.data(), std::min<std::size_t>(testo.size(), LUNGHEZZA_NOTA));
}

void data(const char* busta, const pds::Campo& campo, char* testo, std::size_t dimensione) {
    const char* d = pds::posto(busta, campo);
    std::snprintf(testo, dimensione, "%.2d/%.2d/%.4d", base::getmmgg(d, 1), base::getmmgg(d, 0),
                  base::getanno(d));
}

const char* formatoAspettativa(char tipo) {
    switch (tipo) {
        case 'A': return "Servizio militare dal %10.10s al %10.10s";
        case 'B': return "Aspettativa personale dal %10.10s al %10.10s";
        case 'C': return "Distacco non retribuito dal %10.10s al %10.10s";
        case 'E': return "Aspettativa cariche elettive dal %10.10s al %10.10s";
        case 'S': return "Aspettativa cariche sindacali dal %10.10s al %10.10s";
        default: return nullptr;
    }
}

// The first item of the table, on the given side, that still has a residual.
bool residuoPresente(CalcoloBustaContext* ctx, const char* altriDati, const char* supplementari,
                     bool debito) {
    for (const r7::Residuo730& r : r7::RESIDUI) {
        const pds::Campo* campo = debito ? r.debito : r.credito;
        const char record = debito ? r.recordDebito : r.recordCredito;
        if (campo == nullptr) continue;
        const char* dati = record == 'O' ? altriDati : supplementari;
        if (fnResiduoRigaAssistenzaFiscale(ctx, r.voce, debito ? '-' : '+', dati, *campo) == 1)
            return true;
    }
    return false;
}

}  // namespace

int sbNoteDittaBusta(CalcoloBustaContext* ctx) {
    for (auto& riga : ctx->righeNote)
        std::memset(riga, ' ', sizeof riga);
    isam::ArchivioAperto ditte(ARCHIVIO_DITTE, 'r', 'm');
    char testo[160];
    if (!ditte) {
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio %s: ", ditte.errore(),
                      ARCHIVIO_DITTE);
        sbErroreBusta(99, testo);
        return 1;
    }
    std::vector<char> note(dn::tracciato.lunghezza, '\0');
    pds::setLettera(note.data(), dn::DTN_TIPO, 'N');
    pds::setIntero(note.data(), dn::DTN_DITTA, pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA));
    const int rc = ditte.leggiEsatto(note);
    // A company without its note record has no notes.
    if (rc == isam::ENOREC) return 0;
    if (rc != 0) {
        std::snprintf(testo, sizeof testo, " Errore %d in lettura archivio : %s", rc,
                      ARCHIVIO_DITTE);
        sbErroreBusta(99, testo);
        return 1;
    }
    for (int n = 0; n < RIGHE_NOTE; ++n) {
        const char* riga = pds::posto(note.data(), dn::DTN_RIGA_NOTA, n);
        // A line never written (zeros) stays blank, as the payslip prints it.
        for (int i = 0; i < LUNGHEZZA_NOTA; ++i)
            ctx->righeNote[n][i] = riga[i] == '\0' ? ' ' : riga[i];
    }
    return 0;
}

int fnAggiungiNotaBusta(CalcoloBustaContext* ctx, const char* testo) {
    for (int n = 0; n < RIGHE_NOTE; ++n) {
        if (!rigaNotaLibera(ctx->righeNote[n])) continue;
        scriviNota(ctx->righeNote[n], testo);
        return 1;
    }
    return 0;
}

void sbNotaAspettativaBusta(CalcoloBustaContext* ctx, const char* busta) {
    // A recalculated payslip decides its leave note afresh: the one it holds, of any kind and
    // period, gives way to the one of its event now.
    for (char tipo : {'A', 'B', 'C', 'E', 'S'}) {
        const std::string_view f(formatoAspettativa(tipo));
        const std::string_view prefisso = f.substr(0, f.find('%'));
        for (int n = 0; n < RIGHE_NOTE; ++n)
            if (std::string_view(ctx->righeNote[n], LUNGHEZZA_NOTA).substr(0, prefisso.size()) ==
                prefisso)
                scriviNota(ctx->righeNote[n], "");
    }
    const char* formato = formatoAspettativa(pds::lettera(busta, bu::BU_LETTERA_EVENTO));
    if (formato == nullptr) return;
    char dal[16], al[16];
    data(busta, bu::BU_DATA_EVENTO, dal, sizeof dal);
    data(busta, bu::BU_DATA_EVENTO_2, al, sizeof al);
    char testo[LUNGHEZZA_NOTA + 1];
    std::snprintf(testo, sizeof testo, formato, dal, al);
    fnAggiungiNotaBusta(ctx, testo);
}

void sbNoteRateAssistenzaFiscale(CalcoloBustaContext* ctx, const char* busta) {
    // A recalculated payslip decides its notes afresh.
    for (int n = 0; n < RIGHE_NOTE; ++n) {
        const std::string_view riga(ctx->righeNote[n], LUNGHEZZA_NOTA);
        if (riga == NOTA_DEBITO_730 || riga == NOTA_CREDITO_730) scriviNota(ctx->righeNote[n], "");
    }
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S' ||
        pds::data(busta, bu::BU_DATA_CESSAZIONE) == 0)
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char altriDati[DIMENSIONE_RECORD] = {};
    char supplementari[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altriDati, anno, dipendente, 1, 1) != 0)
        return;
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari, anno, dipendente, 1,
                                                                1) != 0)
        return;
    if (residuoPresente(ctx, altriDati, supplementari, true))
        fnAggiungiNotaBusta(ctx, NOTA_DEBITO_730);
    if (residuoPresente(ctx, altriDati, supplementari, false))
        fnAggiungiNotaBusta(ctx, NOTA_CREDITO_730);
}

int fnResiduoRigaAssistenzaFiscale(CalcoloBustaContext* ctx, const char* voce, char segno,
                                   const char* record, const pds::Campo& residuo) {
    const core::Dec campo = pds::dec(record, residuo);
    if (campo.zero()) return 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) <= 0) break;
        const char* r = riga(ctx, n);
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) != std::string_view(voce, 6) ||
            pds::lettera(r, rcb::RCB_SEGNO) != segno)
            continue;
        core::Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
        if (segno == '-') importo = -importo;
        // What the compensation of the 730 credits and debits set off is settled too.
        char compensato[7];
        fnImportoCompensatoCausale730(ctx->recordBusta, ctx->datiNuovoConguaglio, compensato, voce,
                                      segno);
        return (campo - importo - core::Dec::carica(compensato, 7)).zero() ? 0 : 1;
    }
    return 0;
}

}  // namespace kal::payslip
