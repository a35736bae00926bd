/*
 * Answers yes-or-no questions about additional pays from stored payslips, the employee's standing
 * items and the dates of hiring and leaving. Items are recognised by reading the definition of
 * each code and comparing the first five characters of its class. The search over earlier payslips
 * applies the single-payslip check to each one, and the search over standing items hands a
 * RicercaDipCau to a callback that fills it. The searches answer -1 for found and 0 both for
 * absent and for unreadable, so a caller cannot tell these two apart.
 */
#include "payslip_engine/mensilita_tfr/regole_mensilita.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;

constexpr std::string_view FAMIGLIE[] = {"TREDI", "QUATT", "QUIND", "SEDIC"};

// Both sides are cut to five characters, so a longer `causale` matches by its beginning; a null
// one accepts the four families.
bool famigliaMensilita(std::string_view personalizzazione, const char* causale) {
    const std::string_view p = personalizzazione.substr(0, 5);
    if (causale != nullptr) return p == std::string_view(causale).substr(0, 5);
    return std::find(std::begin(FAMIGLIE), std::end(FAMIGLIE), p) != std::end(FAMIGLIE);
}

}  // namespace

int fnCercaCausaleDipCau_Callback(char* record, void* dati) {
    // `dati` must point to a RicercaDipCau whose `trovata` starts at 0, the value that means not
    // found.
    auto* ricerca = static_cast<RicercaDipCau*>(dati);
    const int codice = pds::intero(record, pds::dipcau::DC_CAUSALE);
    char definizione[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", definizione,
                                            0) != 1)
        return labor::svc5::VISITA_CAUSALE_PROSEGUI;
    if (pds::testo(definizione, ca::CA_CLASSE).substr(0, 5) !=
        std::string_view(ricerca->causale).substr(0, 5))
        return labor::svc5::VISITA_CAUSALE_PROSEGUI;
    ricerca->trovata = codice;
    // The seven bytes are copied as stored, without conversion, so the caller receives the same
    // decimal format.
    std::memcpy(ricerca->importo, pds::posto(record, pds::dipcau::DC_IMPORTO_UNITARIO), 7);
    return labor::svc5::VISITA_CAUSALE_FERMA;
}

int fnCausaliBustaConMensilitaAggiuntiva(const char* busta, const char* causale) {
    char causali[2100] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 1) != 0) return 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        // An unreadable definition ends the whole check with 0, and the items after it are not
        // looked at.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", definizione,
                                                0) != 1)
            return 0;
        if (famigliaMensilita(pds::testo(definizione, ca::CA_CLASSE), causale)) return -1;
    }
    return 0;
}

int fnBustePrecedentiMeseConMensilitaAggiuntiva(const char* busta, const char* causale) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    // The buffer holds at least DIMENSIONE_RECORD bytes even when the archive's record is shorter,
    // because it is later read as a full payslip record. The reads get only the archive's own
    // length.
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    // The bytes before the number are the group searched. With number 0 the reading starts at the
    // group's beginning, and it stops when those bytes change or the number reaches this
    // payslip's: payslip 3 looks at 1 and 2 but not at itself.
    std::memcpy(r.data(), busta, static_cast<std::size_t>(bu::BU_NUMERO.offset));
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* t = r.data();
        if (std::memcmp(t, busta, static_cast<std::size_t>(bu::BU_NUMERO.offset)) != 0 ||
            pds::intero(t, bu::BU_NUMERO) >= numero)
            break;
        if (fnCausaliBustaConMensilitaAggiuntiva(t, causale) == -1) return -1;
    }
    return 0;
}

int fnImportoCausaleDipCau(const char* causale, const CalcoloBustaContext* ctx, char* importoOut) {
    labor::svc5::StrutturaArchDipCau s{};
    labor::svc5::sbInizializzaStruttura_ArchDipCauW32(&s);
    const int ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
    if (labor::svc5::fnImpostaStruttura_ArchDipCauW32(&s, ditta, ctx->anagraficaDipendente) != 0)
        return 0;
    RicercaDipCau ricerca{causale, 0, {}};
    labor::svc5::fnLetturaArchivioDipCAU_W32(&s, fnCercaCausaleDipCau_Callback, &ricerca);
    // `importoOut` is written only on success; with an answer of 0 it keeps what the caller had
    // put there.
    if (ricerca.trovata == 0) return 0;
    std::memcpy(importoOut, ricerca.importo, 7);
    return -1;
}

int fnMeseCessazioneNonMaturato(const CalcoloBustaContext* ctx, char regola) {
    const core::DataCivile c =
        core::dataDaNumero(pds::data(ctx->recordBusta, bu::BU_DATA_CESSAZIONE));
    // Without a termination date nothing is denied.
    if (c.anno == 0) return 0;
    // Leaving on the 14th loses the month, leaving on the 15th keeps it.
    if (regola != '2') return c.giorno < 15 ? 1 : 0;
    const core::DataCivile h =
        core::dataDaNumero(pds::data(ctx->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE));
    // Adds the days from hiring to the end of that month, both included, to the termination day.
    // Hired on 20 March, 31 - 20 + 1 = 12 days: leaving on the 17th makes 29 and loses the month,
    // on the 18th makes 30 and keeps it. The months in between are not examined.
    const int giorni = fnGiorniMese(h.mese, h.anno) - h.giorno + 1 + c.giorno;
    return giorni < 30 ? 1 : 0;
}

}  // namespace kal::payslip
