#include "payslip_engine/eventi/giorni_congedo_violenza.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace nu = pds::numerica;
namespace te = pds::tabe;
using core::Dec;
using namespace valori;

constexpr int DIMENSIONE_CAUSA = 32;

// The days of one leave quantity: a day item counts its days, an hour item its hours over the
// payslip's working hours of a day, rounded to the currency.
Dec giorniVoce(std::string_view classe, Dec quantita, Dec oreGiorno) {
    if (classe == "CDVVGG") return quantita;
    if (classe == "CDVVHH") return arrotonda(dividi(quantita, oreGiorno), 0);
    return Dec{};
}

// A count shown to the user: three decimals, in the Italian form, without blanks.
std::string testoGiorni(Dec giorni) {
    char numero[40];
    std::snprintf(numero, sizeof numero, "%12s", giorni.testo(3).c_str());
    base::FormatStr(numero, 5, 12, 3);
    sbAllTrim(numero);
    return numero;
}

}  // namespace

int fnCallbackGiorniCongedoViolenza(char* busta, void* dati) {
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), labor::files::MODO_LEGGI,
                                                 0) != 0)
        return 1;
    char* giorni = static_cast<char*>(dati);
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, DIMENSIONE_CAUSA, "/usr/pag/base/causa",
                                                definizione, 1) != 1)
            continue;
        aggiungi(giorni, giorniVoce(pds::testo(definizione, ca::CA_CLASSE),
                                    pds::dec(causali.data(), cb::CB_QUANTITA, i), oreGiorno));
    }
    return 1;
}

void sbVerificaGiorniCongedoViolenza(CalcoloBustaContext* ctx, const char* busta, int n) {
    // The ceiling of the general table; none, nothing to check.
    std::vector<char> tabe(DIMENSIONE_RECORD, '\0');
    pds::setLettera(tabe.data(), te::TE_TIPO, te::TIPO_OPZIONI_GENERALI);
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, te::TIPO_OPZIONI_GENERALI, "/usr/pag/base/tabe",
                                            tabe.data(), 1) != 1)
        return;
    const int massimo = pds::intero(tabe.data(), te::TE_1_GIORNI_CONGEDO_VIOLENZA);
    if (massimo <= 0) return;

    // Already paid: outside the year's payslips, then on its earlier payslips.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> numerica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente, 1, 0) !=
        0)
        return;
    char fruiti[7];
    scrivi(fruiti, pds::dec(numerica.data(), nu::NU_GIORNI_CONGEDO_VIOLENZA));
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, dipendente, "AB", -1, pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), -1, fnCallbackGiorniCongedoViolenza, fruiti);

    // On this payslip, the row being entered left out.
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    Dec inBusta;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE; ++k) {
        if (k == n || codiceRiga(ctx, k) == 0) continue;
        const char* r = riga(ctx, k);
        if (personalizzazione(r, "CDVVGG"))
            inBusta += giorniVoce("CDVVGG", quantita(r), oreGiorno);
        else if (personalizzazione(r, "CDVVHH"))
            inBusta += giorniVoce("CDVVHH", quantita(r), oreGiorno);
    }

    const Dec gia = leggi(fruiti);
    const Dec tetto = Dec::daIntero(massimo);
    std::string testo;
    if (gia >= tetto) {
        testo =
            "I giorni gi\xe0 indennizzati e fruiti come congedo \"per violenza di genere\" sono " +
            testoGiorni(gia) + ".\nIl congedo spetta per un periodo massimo di " +
            testoGiorni(tetto) +
            " giornate lavorabili.\nNon \xe8 possibile indennizzare e fruire di ulteriori "
            "giorni.";
    } else if (gia + inBusta > tetto) {
        testo =
            "I giorni gi\xe0 indennizzati e fruiti come congedo \"per violenza di genere\" sono " +
            testoGiorni(gia) + ".\nI giorni inseriti in busta sono " + testoGiorni(inBusta) +
            ".\nIl congedo spetta per un periodo massimo di " + testoGiorni(tetto) +
            " giornate lavorabili.\nE' possibile indennizzare e fruire solo di " +
            testoGiorni(tetto - gia) + " giorni.";
    } else {
        return;
    }
    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
}

}  // namespace kal::payslip
