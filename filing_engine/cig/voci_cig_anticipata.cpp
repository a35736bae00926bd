#include "filing_engine/cig/voci_cig_anticipata.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/cig/messaggio_aliquota_cig.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

// The CIG event.
constexpr int EV_AUTORIZZATO = 264;    // 'S'
constexpr int EV_NUOVO_SISTEMA = 265;  // 'X'
constexpr int EV_ALTERNATIVA_395 = 798;
constexpr int EV_ALTERNATIVA_L046 = 848;
// Company record.
constexpr int AZ_ALIQUOTA_ORDINARIA = 469;
constexpr int AZ_ALIQUOTA_STRAORDINARIA = 476;
constexpr int AZ_COMPENSA_CONGUAGLIO = 2047;  // 'S'
// The four employer amounts of the new-adjustment data set against the CIG items.
constexpr int NC_IMPORTI[] = {440, 447, 454, 461};
// Contract table.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int TC_TIPO_CONTRATTO = 111;
// Event table, record 1.
constexpr int CODICE_TABELLA_CIG = 54;
constexpr int TE_ALIQUOTA_ORDINARIA = 80;
constexpr int TE_ALIQUOTA_ORDINARIA_3 = 87;
constexpr int TE_COMPENSAZIONE_CIGOR = 112;
constexpr int TE_COMPENSAZIONE_CIGOR_AUTORIZZATA = 116;
constexpr int TE_COMPENSAZIONE_CIGST = 120;
constexpr int TE_COMPENSAZIONE_CIGST_AUTORIZZATA = 124;
constexpr int TE_RECUPERO_ORDINARIA = 151;
constexpr int TE_RECUPERO_ORDINARIA_3 = 155;
constexpr int TE_RECUPERO_STRAORDINARIA = 159;
constexpr int TE_ORDINARIA_2017_AUTORIZZATA = 335;
constexpr int TE_ORDINARIA_2017 = 339;
constexpr int TE_STRAORDINARIA_2017_AUTORIZZATA = 347;
constexpr int TE_STRAORDINARIA_2017 = 351;
constexpr int TE_STRAORDINARIA_2017_395 = 395;

Dec dec(const char* campo) {
    return Dec::carica(campo, LD);
}
Dec positivo(const Dec& valore) {
    return valore.segno() < 0 ? -valore : valore;
}

}  // namespace

int fnVociCigAnticipata(const char* parametri, const char* mtele, const char* azienda,
                        const char* dipendente, const char* busta, const char* nuovoConguaglio,
                        const char* importoAnticipato, const char* causale, const char* evento) {
    if (fnIsBustaSenzaVociEventoCig(busta,
                                    core::caricaInt16(azienda + pds::ditte::DT_DITTA.offset)) == 1)
        return 1;

    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    std::memcpy(contratto.data() + 1, dipendente + pds::dip::DIP_CONTRATTO.offset, 2);
    contratto[3] = dipendente[pds::dip::DIP_LIVELLO.offset];
    int esito = labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI,
                                                    "/usr/pag/base/tabco", contratto.data(), 1);
    if (esito != 1) return esito;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    esito = fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data());
    if (esito != 1) return esito;
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    esito = labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_CIG, "/usr/pag/base/tabe",
                                                tabe.data(), 1);
    if (esito != 1) return esito;

    const std::string_view classe(causale + pds::causa::CA_CLASSE.offset, 5);
    const bool cigor = classe == "CIGOR", cigos = classe == "CIGOS";
    const bool cigst = classe == "CIGST", cigss = classe == "CIGSS";
    const bool autorizzato = evento[EV_AUTORIZZATO] == 'S';
    const Dec anticipato = positivo(dec(importoAnticipato));
    const VociEventoCig voci{parametri, mtele, qualifica.data(), evento, ' ', 0};
    const char* te = tabe.data();

    // The new system: one item under the event table's code of the class.
    if (fnIsPeriodoDaMarzo2017(parametri) == 1 && evento[EV_NUOVO_SISTEMA] == 'X') {
        const char* codice = nullptr;
        if (cigor || cigos)
            codice = te + (autorizzato ? TE_ORDINARIA_2017_AUTORIZZATA : TE_ORDINARIA_2017);
        else if ((cigss || cigst) && !autorizzato)
            codice = te + TE_STRAORDINARIA_2017;
        else if (cigss || cigst)
            codice = evento[EV_ALTERNATIVA_L046] == 'S'  ? "L046"
                     : evento[EV_ALTERNATIVA_395] == 'S' ? te + TE_STRAORDINARIA_2017_395
                                                         : te + TE_STRAORDINARIA_2017_AUTORIZZATA;
        if (codice == nullptr) return 1;
        return fnPostaVoceEventoCig(voci, codice, anticipato, false, false);
    }

    // The employer's contributions of the new-adjustment data set against the supplement.
    Dec compensato;
    if (azienda[AZ_COMPENSA_CONGUAGLIO] == 'S' && nuovoConguaglio != nullptr)
        for (const int campo : NC_IMPORTI)
            compensato += dec(nuovoConguaglio + campo);

    esito = 1;
    if (cigor || cigst) {
        const char* credito = autorizzato ? (cigor ? "39  " : "40  ") : (cigor ? "G400" : "G600");
        esito = fnPostaVoceEventoCig(voci, credito, anticipato - compensato, false, false);
        if (!compensato.zero()) {
            const int campo =
                cigor ? (autorizzato ? TE_COMPENSAZIONE_CIGOR_AUTORIZZATA : TE_COMPENSAZIONE_CIGOR)
                      : (autorizzato ? TE_COMPENSAZIONE_CIGST_AUTORIZZATA : TE_COMPENSAZIONE_CIGST);
            esito = fnPostaVoceEventoCig(voci, te + campo, compensato, false, false);
        }
    }

    // The recovery of the contributions on the supplement.
    const char* codice = nullptr;
    Dec aliquota;
    if (cigor) {
        const bool tipo3 = contratto[TC_TIPO_CONTRATTO] == '3';
        codice = te + (tipo3 ? TE_RECUPERO_ORDINARIA_3 : TE_RECUPERO_ORDINARIA);
        aliquota = dec(te + (tipo3 ? TE_ALIQUOTA_ORDINARIA_3 : TE_ALIQUOTA_ORDINARIA));
        if (!dec(azienda + AZ_ALIQUOTA_ORDINARIA).zero())
            aliquota = dec(azienda + AZ_ALIQUOTA_ORDINARIA);
    } else if (cigst) {
        codice = te + TE_RECUPERO_STRAORDINARIA;
        aliquota = dec(azienda + AZ_ALIQUOTA_STRAORDINARIA);
        if (aliquota.zero() && autorizzato && statoCalcolo().avvisoAliquotaCigStraordinaria) {
            statoCalcolo().avvisoAliquotaCigStraordinaria = false;
            fnMessaggioAliquotaCIGMancante(azienda, ALIQUOTA_CIG_STRAORDINARIA);
        }
    } else if (cigss || cigos) {
        codice = causale + pds::causa::CA_CODICE_DM10.offset;
        aliquota = Dec::daIntero(100);
    } else {
        return esito;
    }
    if ((cigor || cigst) && !autorizzato) return esito;

    Dec recupero = fnQuotaPercentualePositiva(anticipato, aliquota);
    if (cigos || cigss) recupero -= compensato;
    if (cigor || cigst) sbPostaSospensioneEventoCig(voci, azienda, busta, recupero, '+');
    esito = fnPostaVoceEventoCig(voci, codice, recupero, false, false);

    if ((cigos || cigss) && !compensato.zero())
        esito = fnPostaVoceEventoCig(voci,
                                     te + (cigos ? TE_COMPENSAZIONE_CIGOR : TE_COMPENSAZIONE_CIGST),
                                     compensato, false, false);
    return esito;
}

}  // namespace kal::filing
