#include "collab_payslip/contributi/rilevazione_salari_sub.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contributi/inail_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/descriptors/sub/inail_sub.hpp"
#include "platform/descriptors/sub/rbuste.hpp"
#include "platform/labor/contratti_collaborazione.hpp"
#include "platform/labor/contributi_minimi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tassi_inail.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sa = pds::sub_abuste;
namespace sr = pds::sub_rbuste;
namespace cm = pds::sub_contrmin;
namespace co = pds::contratt;

Dec arrotondato(Dec v) {
    return fnArrotondatoSub(v, 0);
}

Dec assoluto(Dec v) {
    return v.segno() < 0 ? -v : v;
}

// The contributions the contract's minimum-contribution table adds to the survey: each of its
// codes, while one is given, at its rate of the payslip's INPS taxable ('1') or of its second
// contribution base ('2'). A table missing from the archive adds nothing; an archive that cannot
// be opened stops the payslip, whose contribution cost would otherwise be short.
bool contributiMinimi(CalcoloBustaSubContext* ctx, int codice, Dec& minimi) {
    std::vector<char> m(static_cast<std::size_t>(cm::tracciato.lunghezza), '\0');
    const int letto = labor::fnLeggiContributiMinimali(codice, m.data());
    if (letto < 0) {
        sbRifiutaCalcoloSub(ctx, "Errore in apertura archivio: contrmin");
        return false;
    }
    if (letto == 0) return true;
    for (int i = 0; i < labor::fnNumeroCodiciMinimali(m.data()); ++i)
        minimi += Dec::dividi(labor::fnBaseCodiceMinimali(m.data(), i, ctx->busta) *
                                  pds::dec(m.data(), cm::CM_ALIQUOTA, i),
                              Dec::daIntero(100));
    return true;
}

// The payslip's contract, when it names one: false when it does not, or the contract is not in
// the archive.
bool leggiContratto(const char* b, std::vector<char>& c) {
    const int numero = pds::intero(b, sb::SB_NUMERO_CONTRATTO);
    c.assign(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
    return numero != 0 && labor::stores::fnLeggiContrattoCollaborazioneW32(
                              pds::intero(b, sb::SB_ANNO_CONTRATTO),
                              pds::intero(b, sb::SB_COLLABORATORE), numero, c.data(), 1) != 0;
}

// The contract-difference items: the "DIFCOD" amounts less the "DIFCOC" amounts, each made
// positive first; of the current rows (mode 0) or of the stored payslip's items (mode 1).
Dec differenzeContratto(const CalcoloBustaSubContext* ctx, int modo) {
    Dec totale;
    if (modo == 1) {
        static constexpr std::string_view dovute[] = {"DIFCOD"}, conguagliate[] = {"DIFCOC"};
        Dec meno;
        fnImportoCausaliBustaRegistrataSub(ctx->busta, dovute, true, totale);
        fnImportoCausaliBustaRegistrataSub(ctx->busta, conguagliate, true, meno);
        return totale - meno;
    }
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k) {
        if (personalizzazioneE(ctx->righe[k], "DIFCOD"))
            totale = totale + assoluto(importoRiga(ctx->righe[k]));
        else if (personalizzazioneE(ctx->righe[k], "DIFCOC"))
            totale = totale - assoluto(importoRiga(ctx->righe[k]));
    }
    return totale;
}

// The company's INAIL cost of the payslip: the premium of its INAIL position on its INAIL
// taxable less the collaborator's share, for a contract that INAIL covers and whose premium is a
// cost of the survey, a position of the collaborators' INAIL table that carries one, and a
// payslip with its INAIL code.
Dec costoINAIL(const CalcoloBustaSubContext* ctx, const char* contratto) {
    const char* b = ctx->busta;
    const int tabella = pds::intero(b, sb::SB_CODICE_INAIL);
    if (tabella == 0 || contratto == nullptr || ctx->altriDati == nullptr ||
        pds::lettera(contratto, co::CO_INAIL) != 'S' ||
        pds::lettera(contratto, co::CO_INAIL_FUORI_RILEVAZIONE) != 'N')
        return {};
    const int ditta = std::atoi(ctx->dittaTesto);
    const int codice = pds::intero(ctx->altriDati, sa::SA_TARIFFA_INAIL);
    std::vector<char> posizione;
    if (!fnLeggiPosizioneINAILSub(ditta, tabella, posizione) || codice == 0 ||
        pds::lettera(posizione.data(), pds::sub_inail::SI_SENZA_PREMIO_RILEVAZIONE) == 'S')
        return {};
    char premio[7];
    sbLeggiTassoINAIL(b, pds::intero(b, sb::SB_ANNO), codice, ditta, tabella, nullptr, nullptr,
                      nullptr, premio, labor::RIFERIMENTO_INAIL_MESE_BUSTA);
    const Dec costo = Dec::carica(premio, 7) - pds::dec(b, sb::SB_RITENUTE_INAIL);
    return costo.segno() < 0 ? Dec{} : arrotondato(costo);
}

}  // namespace

void sbRilevazioneSalariSub(CalcoloBustaSubContext* ctx, int modo) {
    const char* b = ctx->busta;
    const char* d = ctx->altriDati;
    char* r = ctx->datiRBuste;
    for (int k = 0; k < 3; ++k) {
        pds::setIntero(r, sr::SR_CODICE_COSTO, 0, k);
        pds::setDec(r, sr::SR_IMPORTO_COSTO, Dec{}, k);
    }
    pds::setDec(r, sr::SR_TOTALE_COSTI, Dec{});
    pds::setDec(r, sr::SR_COSTO_INAIL, Dec{});
    std::vector<char> contratto;
    const bool conContratto = leggiContratto(b, contratto);
    const int minimali = conContratto ? pds::intero(contratto.data(), co::CO_CODICE_MINIMALI) : 0;
    Dec minimi;
    if (minimali > 0 && !contributiMinimi(ctx, minimali, minimi)) return;
    int posto = 0;
    auto metti = [&](int codice, Dec importo) {
        pds::setIntero(r, sr::SR_CODICE_COSTO, codice, posto);
        pds::setDec(r, sr::SR_IMPORTO_COSTO, importo, posto);
        ++posto;
    };
    const Dec paga = arrotondato(pds::dec(b, sb::SB_TOTALE_LORDO) -
                                 pds::dec(b, sb::SB_TOTALE_INDENNITA_FINE_MANDATO));
    if (!paga.zero()) metti(1, paga);
    const Dec contributi =
        arrotondato(pds::dec(b, sb::SB_IMPORTO_A, 0) + pds::dec(b, sb::SB_IMPORTO_A, 1) + minimi +
                    differenzeContratto(ctx, modo));
    const int postoContributi = contributi.zero() ? -1 : posto;
    if (!contributi.zero()) metti(2, contributi);
    Dec altri = pds::dec(d, sa::SA_ALTRI_COSTI, 0) + pds::dec(d, sa::SA_ALTRI_COSTI, 1) +
                pds::dec(d, sa::SA_ALTRI_COSTI, 2);
    altri = altri - Dec::dividi(altri * pds::dec(d, sa::SA_PERCENTUALE_COSTI), Dec::daIntero(100)) +
            Dec::daIntero(pds::intero(b, sb::SB_GIORNI)) * pds::dec(d, sa::SA_COSTO_GIORNALIERO) -
            pds::dec(d, sa::SA_DEDUZIONE);
    if (altri.segno() < 0) altri = Dec{};
    altri = arrotondato(altri);
    if (!altri.zero()) {
        if (pds::intero(b, sb::SB_ANNO) <= 2014)
            metti(3, altri);
        else if (postoContributi < 0)
            metti(2, altri);
        else
            pds::setDec(r, sr::SR_IMPORTO_COSTO,
                        pds::dec(r, sr::SR_IMPORTO_COSTO, postoContributi) + altri,
                        postoContributi);
    }
    Dec totale;
    for (int k = 0; k < 3; ++k)
        totale = totale + pds::dec(r, sr::SR_IMPORTO_COSTO, k);
    pds::setDec(r, sr::SR_TOTALE_COSTI, totale);
    const Dec inail = costoINAIL(ctx, conContratto ? contratto.data() : nullptr);
    if (!inail.zero()) pds::setDec(r, sr::SR_COSTO_INAIL, inail);
}

int fnAdeguaBustaPagaRilSalariSub(const char* busta, int ditta, char* messaggio) {
    if (busta == nullptr) return -1;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    auto errore = [&](int esito, const char* testo) {
        if (messaggio != nullptr)
            std::snprintf(messaggio, LUNGHEZZA_MESSAGGIO_RILEVAZIONE,
                          "Azienda [%04d] (Coll. %d - Anno %d - Mese %d - Num. %d) :\n   %s", ditta,
                          collaboratore, anno, pds::intero(busta, sb::SB_MESE),
                          pds::intero(busta, sb::SB_NUMERO), testo);
        return esito;
    };
    int valuta = 1;
    labor::svc4::fnSettaGestioneEuro_LireW32(ditta, anno, &valuta);
    valoriModuloSub().flagValuta = valuta;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::vector<char> copia(static_cast<std::size_t>(pds::sub_buste_lavoro::LUNGHEZZA_SLOT), '\0');
    std::memcpy(copia.data(), busta, LUNGHEZZA_RECORD);
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0'), conguaglio(LUNGHEZZA_RECORD, '\0'),
        r(LUNGHEZZA_RECORD, '\0');
    ctx->busta = copia.data();
    ctx->altriDati = altri.data();
    ctx->datiConguaglio = conguaglio.data();
    ctx->datiRBuste = r.data();
    const std::string codiceDitta = fmt::format("{:04d}", ditta % 10000);
    std::memcpy(ctx->dittaTesto, codiceDitta.data(), 4);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx->anagrafica, anno, collaboratore, 1,
                                                          0) != 0)
        return errore(-1, "Errore in lettura archivio 'dip'");
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 0) != 0)
        return errore(-2, "Errore in lettura archivio 'abuste' [D]");
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), 1, 0) != 0)
        return errore(-3, "Errore in lettura archivio 'abuste' [E]");
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, r.data(), 1, 0) != 0)
        return errore(-4, "Errore in lettura archivio 'rbuste'");
    sbRilevazioneSalariSub(ctx.get(), 1);
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, r.data(), 3, 0) != 0)
        return errore(-5, "Errore in scrittura archivio 'rbuste'");
    return 0;
}

}  // namespace kal::collab
