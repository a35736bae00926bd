/*
 * Settles whether the payslip has its family-allowance documentation, writing 'S' or 'N' on it and
 * clearing the allowance days on 'N'. The answer comes from the context, the employee's
 * qualification or the tables where they suffice, and from a question to the operator otherwise.
 * Children at the age limit are first only counted; they are marked after
 * `fnAggiornaNucleoFamiliare` has run, and only if it answers non-zero. The early exits leave flag
 * and days as they were.
 */
#include "payslip_engine/assegni/documentazione_assegni.hpp"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/assegni/figli_assegni.hpp"
#include "payslip_engine/assegni/nucleo_familiare.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_TABASS = "/usr/pag/base/tabass";
constexpr int LAYOUT_TABQU = 50;
constexpr int LAYOUT_TABASS = 52;
constexpr int STILE_DOMANDA = 72;
// The family-allowance tables of agricultural workers, whose allowance INPS pays from March 2022
// only on the online application.
constexpr std::string_view TABELLE_AGRICOLE[] = {"11 ", "12 ", "13 ", "14 ", "15 ", "16 ", "19 "};

// Compares only the length of `tipo`, so an operation that merely begins with it matches too.
bool operazione(const CalcoloBustaContext* ctx, const char* tipo) {
    return std::strncmp(ctx->tipoOperazione, tipo, std::strlen(tipo)) == 0;
}

// Byte 1310 of the employee's qualification record; blank when it is not read.
char tipoQualifica(const CalcoloBustaContext* ctx) {
    const int codice = pds::intero(ctx->anagraficaDipendente, dip::DIP_QUALIFICA);
    if (codice == 0) return ' ';
    std::vector<char> r(DIMENSIONE_RECORD, 0);
    // The payslip's date goes into the buffer before the read that receives the same buffer; keep
    // this order.
    pds::setData(r.data(), pds::tabqu::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
    if (fnLeggiTabellaBusta(codice, 1, LAYOUT_TABQU, ARCHIVIO_TABQU, r.data(), 1) != 1) return ' ';
    return pds::lettera(r.data(), pds::tabqu::TQ_TIPO_QUALIFICA);
}

// The employee's family-allowance table code; empty when the table record is not read.
std::string tabellaAssegni(int codice) {
    std::vector<char> r(DIMENSIONE_RECORD, ' ');
    // The empty answer on a failed read matches no agricultural table, so the caller goes on to
    // ask the operator.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, LAYOUT_TABASS, ARCHIVIO_TABASS, r.data(),
                                            1) != 1)
        return {};
    return std::string(pds::testo(r.data(), pds::tabass::TA_CODICE_DENUNCIA));
}

}  // namespace

int fnChiediDocumentazioneAssegniFamiliari(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_POSIZIONE) == '5') return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
    const bool daMarzo2022 = fnDaMarzo2022(mese, anno) != 0;
    // Placed ahead of the exits below, so the notice is also given for base payslips on which
    // nothing is then decided.
    if (base && daMarzo2022) sbAvvisoFigliSenzaDataNascita(std::atoi(ctx->codiceDittaTesto), busta);

    const bool daQualifica = fnAssegniFamiliariDaQualifica(ctx) != 0;
    const int familiari = pds::intero(anagrafica, dip::DIP_NUMERO_FAMILIARI);
    const int tabella = pds::intero(anagrafica, dip::DIP_CODICE_ASSICURATIVO);
    // An allowance that comes from the qualification needs none of these; without it the payslip
    // must be a base one, with at least one family member and a table code.
    if (!daQualifica && (familiari < 1 || !base || tabella == 0)) return 0;
    // Under these two operations an answer already on the payslip is kept; under others it is
    // worked out again.
    if (pds::lettera(busta, bu::BU_DOCUMENTAZIONE_ANF) != ' ' &&
        (operazione(ctx, "DIP2") || operazione(ctx, "DIP3")))
        return 0;

    // The children who reach the age limit of their allowance (until February 2022).
    int figli = 0;
    // `figli` stays 0 when there is nothing to count and becomes -1 when the count fails. A
    // failure does not block the shortcut below, but still lets `segnaFigli` try the marking.
    if (anno >= 2015 && !daMarzo2022 && fnFigliLimiteEtaAssegni(ctx, &figli, FIGLI_LETTURA) < 0)
        figli = -1;
    const auto segnaFigli = [&](int ricalcolo) {
        if (anno >= 2015 && figli != 0 && ricalcolo != 0 && !daMarzo2022) {
            int marcati = 0;
            fnFigliLimiteEtaAssegni(ctx, &marcati, FIGLI_AGGIORNAMENTO);
        }
    };

    // July does not take this shortcut, nor does a payslip with children at the age limit: March
    // 2020 with `byte121` 'S' gets 'S' at once with no such children, but goes on with two.
    if (mese != 7 && ctx->datiBusta.byte121 == 'S' && figli <= 0) {
        pds::setLettera(busta, bu::BU_DOCUMENTAZIONE_ANF, 'S');
    } else if (daQualifica) {
        pds::setLettera(busta, bu::BU_DOCUMENTAZIONE_ANF, 'S');
        // The family update is the argument, so it finishes before any child is marked.
        segnaFigli(fnAggiornaNucleoFamiliare(ctx, figli, 0));
    } else {
        // Decided without asking where the tables and the employee's data answer.
        bool deciso = false;
        // True from July 2019 on: June 2019 fails, July 2019 and January 2020 pass.
        const bool dal2019 = anno > 2019 || (anno == 2019 && mese >= 7);
        if (dal2019 && pds::intero(anagrafica, dip::DIP_SECONDO_CODICE_QUALIFICA) == 0 &&
            fnCodiceSituazioneFamiliare(anagrafica) == 'I' && tipoQualifica(ctx) == '1') {
            deciso = fnFlagAssegniAnagraficaSupplementare(anno - 1, dipendente) != 0;
        }
        if (!deciso) {
            // From March 2022 an agricultural table settles the answer as 'N' without a question,
            // provided the C data give no allowance and the previous year's supplementary flag is
            // 0. Codes must match in full, trailing blank included.
            if (fnAssegniFamiliariDaDatiC(ctx, nullptr, nullptr, nullptr) == 0 && familiari != 0 &&
                tabella != 0 && daMarzo2022 &&
                fnFlagAssegniAnagraficaSupplementare(anno - 1, dipendente) == 0) {
                const std::string codice = tabellaAssegni(tabella);
                for (std::string_view agricola : TABELLE_AGRICOLE)
                    if (!codice.empty() && codice == agricola) deciso = true;
            }
        }
        bool consegnata = false;
        if (deciso) {
            pds::setLettera(busta, bu::BU_DOCUMENTAZIONE_ANF, 'N');
        } else {
            // Only the answer 0 counts as yes; any other result stores 'N'.
            consegnata = fnMessaggioBusta(0, 0, 0, STILE_DOMANDA,
                                          "Il dipendente ha consegnato la documentazione assegni "
                                          "familiari?") == 0;
            pds::setLettera(busta, bu::BU_DOCUMENTAZIONE_ANF, consegnata ? 'S' : 'N');
        }
        // Children at the age limit call for the family update even when the answer was 'N'.
        if (consegnata || figli > 0) {
            segnaFigli(fnAggiornaNucleoFamiliare(ctx, figli, 1));
        }
    }
    // With zero days `sbValorizzaCausaleAnfcon` sets no ANFCON row, so it depends on this being
    // settled first.
    if (pds::lettera(busta, bu::BU_DOCUMENTAZIONE_ANF) == 'N')
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
    return 0;
}

}  // namespace kal::payslip
