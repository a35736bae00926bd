/*
 * Computes the municipal surcharge of a payslip that settles it, from the rates and calculation
 * types kept in the taddcom archive. The payslip step picks the municipality and the type from the
 * employee's master, the next function finds the rates record of the right year, and the one below
 * it applies the special type, the bands, the exemption threshold and the rounding. Amounts and
 * rates pass between them as 7-byte decimals, and an exemption as the letter 'S'. The user's
 * answer stays in a byte of the payslip and the table's year in the other data, so the order of
 * reading and writing these matters.
 */
#include "payslip_engine/imposta/addizionale_comunale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/alici3.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/comune_esteso.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ta = pds::taddcom;
using core::Dec;

constexpr const char* ARCHIVIO_TADDCOM = "/usr/base/taddcom";
constexpr const char* ARCHIVIO_COMUNI = "/usr/base/comuni";
// The municipal surcharge exists from 1999: no table is looked for before it.
constexpr int PRIMO_ANNO_ADDIZIONALE = 1999;

// The set of blanks is built with its length of 2, because without it the text would end at the
// NUL and only the space would count as blank. An empty code is blank too.
bool vuoto(std::string_view codice) {
    return codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// A name of the tables, without trailing blanks.
std::string nome(std::string_view testo) {
    // The cut to 40 characters comes first and the trimming second, so a name that has blanks just
    // before the cut loses them as well.
    std::string n(testo.substr(0, 40));
    while (!n.empty() && (n.back() == ' ' || n.back() == '\0'))
        n.pop_back();
    return n;
}

// The four fields set here are the key of the archive. Type '1' with number 0 is the rates record
// of a municipality and year, and type '2' with number n is its calculation type n. The buffer
// takes its length from the open archive because the read then puts the whole record into it.
std::vector<char> chiaveTaddcom(const isam::ArchivioAperto& a, std::string_view comune, int anno,
                                char tipo, int numero) {
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::setTesto(r.data(), ta::TA_COMUNE, comune);
    pds::setIntero(r.data(), ta::TA_ANNO, anno);
    pds::setLettera(r.data(), ta::TA_TIPO, tipo);
    pds::setIntero(r.data(), ta::TA_PROGRESSIVO, numero);
    return r;
}

// The municipality's name from the municipalities archive; empty when it is not there.
std::string nomeComune(std::string_view comune) {
    isam::ArchivioAperto comuni(ARCHIVIO_COMUNI, 'r', 'm');
    if (!comuni) {
        // Both failures give an empty name, but only this one is shown: a code that is not in the
        // archive goes back in silence.
        sbErroreAperturaArchivio(ARCHIVIO_COMUNI, comuni.errore());
        return {};
    }
    std::vector<char> r(static_cast<std::size_t>(comuni.lunghezzaRecord()), 0);
    pds::setTesto(r.data(), pds::comuni::CO_CODICE, comune);
    if (comuni.leggiEsatto(r) != 0) return {};
    return nome(pds::testo(r.data(), pds::comuni::CO_NOME));
}

// Whether the user is told about a missing table: on a payslip that can still change, when the
// surcharge is settled in it (the end of the employment, the adjustment month, or December for a
// company that does not defer the adjustment).
bool avvisare(const CalcoloBustaContext* ctx, int livello) {
    const char* busta = ctx->recordBusta;
    if (livello == 0 || fnIsBustaAggiornata(busta) != 0) return false;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // With 2 in this field the February payslip settles the surcharge and December does not; with
    // 0 it is December that does. A payslip at the end of the employment qualifies in any month.
    const int differito = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' || mese == differito ||
           (mese == 12 && differito == 0);
}

void avviso(const char* testo) {
    fnMessaggioBusta(12, 18, 0, 12, testo);
}

constexpr int STILE_DOMANDA = 68;

// The accounting year of the table: the year the other data hold, or the payslip's year (the
// year before for the year-end adjustment of January or February, and for adjustment kind 5).
int annoTabella(const CalcoloBustaContext* ctx, const char* altriDati) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    // A year already saved wins over the one worked out from the payslip, and adjustment kind 5
    // does not change it. It grows by one only when the employment ends in the month of the
    // deferred adjustment: a saved 2023 then gives 2024.
    const int salvato =
        altriDati != nullptr ? pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE) : 0;
    if (salvato != 0)
        return salvato +
               (differito && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' ? 1 : 0);
    // A payslip of February 2024 gives 2023 when the company's adjustment month is 2, and 2024
    // when it is not, unless the adjustment kind is 5.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return differito || ctx->tipoConguaglio == 5 ? anno - 1 : anno;
}

// Reads the calculation-type record `numero` of the municipality and year into `r`; 0 read.
int leggiTipo(isam::ArchivioAperto& taddcom, std::string_view comune, int anno, int numero,
              std::vector<char>& r) {
    // The buffer is rebuilt from the key at each call. After a failed read it is therefore not
    // empty but holds the bare key, so callers have to rely on the result and not on the size of
    // the vector.
    r = chiaveTaddcom(taddcom, comune, anno, '2', numero);
    return taddcom.leggiEsatto(r);
}

// Looks at this exact year only; the search through earlier years is done elsewhere.
bool esisteAliquote(isam::ArchivioAperto& taddcom, std::string_view comune, int anno) {
    std::vector<char> r = chiaveTaddcom(taddcom, comune, anno, '1', 0);
    return taddcom.leggiEsatto(r) == 0;
}

// The rate is a percentage: 20000.00 at 0.80 gives 16000.00 divided by 100, that is 160.00. No
// rounding to the currency is done here.
Dec percento(Dec importo, Dec aliquota) {
    return Dec::dividi(importo * aliquota, Dec::daIntero(100));
}

// Accented letters are written as one-byte escapes. A hexadecimal escape takes in all the
// hexadecimal digits that follow it, so the character right after one must not be a digit or a
// letter from a to f, unless the literal is split there.
constexpr const char* DOMANDA_SEGUITO =
    "\nSi vuole procedere con lo sviluppo del calcolo come esposto?\n\nN.B.\nIn caso contrario il "
    "calcolo dell'addizionale verr\xe0 sviluppato applicando l'aliquota inserita in Tabella "
    "Addizionali Comunali.";

// The question of a special calculation type, asked once: the answer stays in the payslip's byte
// ("S" yes, "N" no), so that a recalculation does not ask again. Type 6 asks again, once per
// operation, even when the byte holds an answer. True when the special type is to be applied.
bool confermaTipo(CalcoloBustaContext* ctx, char* risposta, int tipo, const char* tipoRecord,
                  const std::string& nomeComune) {
    const bool soggettiva = tipo == 6;
    // Whatever is not 'S' or 'N' counts as no answer yet. For type 6 the flag in the context
    // decides as well, so without a context an answer already stored is accepted.
    bool chiedi = *risposta != 'S' && *risposta != 'N';
    if (soggettiva && ctx != nullptr && ctx->addizionaleComunale.esenzioneSoggettivaChiesta == 0)
        chiedi = true;
    if (chiedi) {
        char intestazione[80];
        std::snprintf(intestazione, sizeof intestazione, "Per il comune %40.40s\n",
                      nomeComune.c_str());
        std::string testo = intestazione;
        switch (tipo) {
            case 1:
                testo +=
                    "\xe8 previsto il calcolo dell'addizionale con esenzione in base al reddito, "
                    "fabbricati e abit. principale.";
                break;
            case 2:
                testo +=
                    "\xe8 previsto il calcolo dell'addizionale con esenzione in base all'et\xe0 "
                    "del lavoratore.";
                break;
            case 3:
                testo +=
                    "\xe8 previsto il calcolo dell'addizionale con esenzione in base alla "
                    "tipologia di reddito.";
                break;
            // The letter 'X' tells progressive brackets, where each part of the income has its own
            // rate, from bands, where one rate holds for the whole income. The same flag drives
            // the computation of type 4.
            case 4:
                testo += pds::lettera(tipoRecord, ta::TA_FLAG_TIPO) == 'X'
                             ? "\xe8 previsto il calcolo dell'addizionale in base ad aliquote "
                               "diversificate per scaglioni di reddito."
                             : "\xe8 previsto il calcolo dell'addizionale in base ad aliquote "
                               "diversificate per fasce di reddito.";
                break;
            case 5:
                testo +=
                    "\xe8 previsto il calcolo dell'addizionale con esenzione in base al nucleo "
                    "familiare.";
                break;
            // Type 6 arrives here, together with any number not listed above. The question quotes
            // the income limit of the record with two decimals.
            default: {
                char riga[400];
                std::snprintf(
                    riga, sizeof riga,
                    "\xe8 prevista l'esenzione soggettiva di E. %s.\nIl lavoratore ha un "
                    "reddito al di sotto del limite sopra esposto?\n\nN.B.\nIn caso "
                    "contrario il calcolo dell'addizionale verr\xe0 sviluppato applicando "
                    "l'aliquota inserita in Tabella Addizionali Comunali.",
                    pds::dec(tipoRecord, ta::TA_SOGLIA_TIPO).testo(2).c_str());
                testo += riga;
            }
        }
        // The question of type 6 already ends with its own explanation, so the common ending is
        // left out. For the answer, a result of 0 from the message is a yes and any other a no.
        if (!soggettiva) testo += DOMANDA_SEGUITO;
        *risposta = fnMessaggioBusta(0, 0, 0, STILE_DOMANDA, testo.c_str()) == 0 ? 'S' : 'N';
        if (soggettiva && ctx != nullptr) ctx->addizionaleComunale.esenzioneSoggettivaChiesta = 1;
    }
    return *risposta == 'S';
}

// The worker's age on the payslip's date: the difference of the years, less one before the
// birthday.
int etaLavoratore(const char* busta, const char* anagrafica) {
    const int32_t nascita = pds::intero(anagrafica, dip::DIP_DATA_NASCITA);
    const int32_t data = pds::intero(busta, bu::BU_DATA);
    // A missing date gives age 0, so a minimum age above 0 is not reached.
    if (nascita <= 0 || data <= 0) return 0;
    const core::DataCivile n = core::dataDaNumero(nascita), d = core::dataDaNumero(data);
    // Someone born on 15/06/1960 is 65 by the years on 31/05/2025 and 64 after the correction; on
    // 15/06/2025 the age is 65.
    int eta = d.anno - n.anno;
    if (d.mese < n.mese || (d.mese == n.mese && d.giorno < n.giorno)) --eta;
    return eta;
}

// The dependants of December: with `tutti` the worker and every dependent member count (the
// spouse and the child in the spouse's place only when the master names them), otherwise only
// the dependent children. -1 when the family members cannot be loaded.
int nucleoDicembre(const char* busta, const char* anagrafica, int anno, bool tutti,
                   bool* qualcunoACarico) {
    namespace fc = pds::familiari_carico;
    // The loader takes the master through a writable pointer, so it works on a copy and the
    // caller's record stays as it is. The copy reads a full record length, which the master passed
    // in must have.
    std::vector<char> copia(anagrafica, anagrafica + DIMENSIONE_RECORD);
    std::vector<char> familiari(static_cast<std::size_t>(fc::tracciato.lunghezza), 0);
    const int tipoCalcolo = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' ? 3 : 1;
    if (fnLeggiFamiliariACarico(copia.data(), busta, pds::intero(anagrafica, dip::DIP_NUMERO), anno,
                                familiari.data(), tipoCalcolo) != 0)
        return -1;
    const char* f = familiari.data();
    // Months are counted from 0, so 11 is December. The spouse needs both the December mark and
    // the master's own flag.
    const bool coniuge = pds::lettera(f, fc::FA_MESI_CONIUGE, 11) == 'S' &&
                         pds::lettera(anagrafica, dip::DIP_CONIUGE_A_CARICO) == 'S';
    const bool figlioConiuge = pds::lettera(f, fc::FA_MESI_FIGLIO_CONIUGE, 11) == 'S' &&
                               pds::lettera(anagrafica, dip::DIP_FIGLIO_AL_POSTO_CONIUGE) == 'S';
    int membri = 0, figli = 0;
    for (int k = 0; k < fc::FAMILIARI; ++k) {
        // The marks of all members lie in one row, twelve for each: December of the third member,
        // k = 2, is at 12 * 2 + 11 = 35.
        if (pds::lettera(f, fc::FA_MESI_FAMILIARE, 12 * k + 11) != 'S') continue;
        ++membri;
        if (fnParentelaFamiliare(copia.data(), f, k) == 'F') ++figli;
    }
    // The worker is not counted here, unlike in the total below, so a single worker gives a
    // household of 1 and still nobody dependent.
    if (qualcunoACarico != nullptr) *qualcunoACarico = coniuge || figlioConiuge || membri > 0;
    // A worker with a dependent spouse and two dependent children gives 1 + 1 + 2 = 4 here, and 2
    // when only the children are asked for.
    if (tutti) return 1 + (coniuge ? 1 : 0) + (figlioConiuge ? 1 : 0) + membri;
    return (figlioConiuge ? 1 : 0) + figli;
}

}  // namespace

// Fills the sections of an extended municipality record, whose first four bytes hold the code on
// entry. The municipalities archive is read at every call, the other three according to the bits
// of `parti`: 4 reads it and alici3, 7 reads all four. The result is 0 when all the requested
// sections were read and 1 at the first failure; sections copied before that stay in the buffer.
int fnLeggiComuneEstensioni(char* buffer, int chiave, int parti) {
    namespace ce = pds::comune_esteso;
    struct Parte {
        const char* archivio;
        int bit;
        const pds::Campo& posto;
    };
    static const Parte PARTI[] = {
        {ARCHIVIO_COMUNI, 0, ce::CE_COMUNI},
        {"/usr/base/alici1", 1, ce::CE_ALICI1},
        {"/usr/base/alici2", 2, ce::CE_ALICI2},
        {"/usr/base/alici3", 4, ce::CE_ALICI3},
    };
    // Taken out before the loop, because the loop writes into the same buffer the code comes from.
    const std::string codice(buffer, 4);
    for (const Parte& p : PARTI) {
        if (p.bit != 0 && (parti & p.bit) == 0) continue;
        isam::ArchivioAperto a(p.archivio, 'r', 'm');
        if (!a) {
            sbErroreAperturaArchivio(p.archivio, a.errore());
            return 1;
        }
        if (chiave != 0 && a.selezionaChiave(chiave) != 0) return 1;
        // The longer of the two lengths is used so that the copy of the section cannot read past
        // the end of a shorter archive record.
        std::vector<char> r(
            static_cast<std::size_t>(std::max<int>(a.lunghezzaRecord(), p.posto.lunghezza)), ' ');
        std::memcpy(r.data(), codice.data(), 4);
        if (a.leggiEsatto(r) != 0) return 1;
        std::memcpy(pds::posto(buffer, p.posto), r.data(), p.posto.lunghezza);
    }
    return 0;
}

// Only informs the user and changes no record. It stays silent unless the municipality has a
// successor and an abolition date and the payslip is dated after it; a payslip of the abolition
// day itself gives no message. `comune` needs four readable characters but no terminator.
void sbAvvisoComuneSoppresso(const char* anagrafica, const char* busta, const char* comune,
                             int anno) {
    std::vector<char> estensioni(static_cast<std::size_t>(pds::comune_esteso::tracciato.lunghezza),
                                 ' ');
    std::memcpy(estensioni.data(), comune, 4);
    if (fnLeggiComuneEstensioni(estensioni.data(), 0, 4) != 0) return;
    const char* alici3 = pds::posto(estensioni.data(), pds::comune_esteso::CE_ALICI3);
    // This text is a view into the extended record, which therefore has to live until the message
    // is composed.
    const std::string_view successore = pds::testo(alici3, pds::alici3::ALI3_COMUNE_SUCCESSORE);
    const int32_t soppressione = pds::intero(alici3, pds::alici3::ALI3_DATA_SOPPRESSIONE);
    if (vuoto(successore) || soppressione <= 0) return;
    if (pds::intero(busta, bu::BU_DATA) <= soppressione) return;

    // The successor's resolution: its rates record with a date, from the year back to 2000.
    int32_t delibera = 0;
    {
        isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
        if (!taddcom) {
            sbErroreAperturaArchivio(ARCHIVIO_TADDCOM, taddcom.errore());
        } else {
            // Goes back year by year and stops at the first record that carries a date. A rates
            // record without one does not end the search, so the date found may belong to an
            // earlier year than the latest table.
            for (int a = anno; a >= 2000 && delibera == 0; --a) {
                std::vector<char> r = chiaveTaddcom(taddcom, successore, a, '1', 0);
                if (taddcom.leggiEsatto(r) == 0)
                    delibera = pds::intero(r.data(), ta::TA_DATA_DELIBERA);
            }
        }
    }
    const std::string vecchio = nomeComune(std::string_view(comune, 4));
    const std::string nuovo = nomeComune(successore);
    const core::DataCivile s = core::dataDaNumero(soppressione);
    // The pieces are appended one after the other at offset `n`, which grows by the length each
    // call reports. That length is the one of the uncut text, so this buffer has to stay larger
    // than the whole message if the wording grows.
    char testo[2400];
    int n = std::snprintf(testo, sizeof testo,
                          "Per il %s selezionato risulta valorizzato, nella sezione dei dati "
                          "fiscali sul campo \"Addizionale regionale e comunale al 01/01/%04d\", "
                          "il comune %4.4s %s, soppresso in data %02d/%02d/%04d.\n\n",
                          "dipendente", pds::intero(anagrafica, dip::DIP_ANNO), comune,
                          vecchio.c_str(), s.giorno, s.mese, s.anno);
    const std::string succ(successore);
    if (delibera > 0) {
        const core::DataCivile d = core::dataDaNumero(delibera);
        n += std::snprintf(testo + n, sizeof testo - static_cast<std::size_t>(n),
                           delibera < soppressione
                               ? "Il nuovo comune %4.4s %s ha pubblicato una delibera per "
                                 "addizionale comunale in data %02d/%02d/%04d, antecedente la "
                                 "data di soppressione del vecchio comune.\n\n"
                               : "Il nuovo comune %4.4s %s ha pubblicato una delibera per "
                                 "addizionale comunale in data %02d/%02d/%04d.\n\n",
                           succ.c_str(), nuovo.c_str(), d.giorno, d.mese, d.anno);
    } else {
        n += std::snprintf(testo + n, sizeof testo - static_cast<std::size_t>(n),
                           "Il nuovo comune %4.4s %s non ha pubblicato una delibera unica con le "
                           "aliquote di addizionale comunale valida per tutti i comuni "
                           "soppressi.\n\n",
                           succ.c_str(), nuovo.c_str());
    }
    std::snprintf(testo + n, sizeof testo - static_cast<std::size_t>(n), "%s",
                  "Si ricorda che \xe8 possibile eseguire il lavoro di servizio \"Verifica e "
                  "ricostruzione comuni soppressi\" per verificare e/o sostituire il nuovo comune "
                  "a tutti i dipendenti residenti in comuni soppressi.\nSe la delibera stabilisce "
                  "il mantenimento di aliquote ed esenzioni diversificate per comune soppresso e "
                  "la fusione prevede pi\xf9 di 2 comuni, \xe8 consigliabile non eseguire il "
                  "lavoro di servizio 'Verifica e ricostruzione comuni soppressi', mantenere il "
                  "comune soppresso nei dati fiscali dell'anagrafica del lavoratore nella sezione "
                  "sopra indicata ed applicare cos\xec le aliquote e le esenzioni specifiche.");
    avviso(testo);
}

// Returns the number of the calculation type of the municipality, or 0 when it has none, and tells
// through `tipo4` whether a type 4 is among them. Both `risposta` and `tipo4` may be null; without
// `risposta` the host is not asked and the first type found is the result.
int fnTipoCalcoloAddizionaleComunale(CalcoloBustaContext* ctx, const char* comune, int anno,
                                     char* risposta, int* tipo4) {
    if (tipo4 != nullptr) *tipo4 = 0;
    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        sbErroreAperturaArchivio(ARCHIVIO_TADDCOM, taddcom.errore());
        return 0;
    }
    const std::string_view codice(comune, strnlen(comune, 4));
    // The types go with the rates: when the year has no rates record, those of the year before are
    // looked at, and no earlier year is tried.
    const int annoTipi = esisteAliquote(taddcom, codice, anno) ? anno : anno - 1;
    int tipo = 0;
    bool multipla = false, quarto = false;
    std::vector<char> r = chiaveTaddcom(taddcom, codice, annoTipi, '2', 1);
    // Starts from number 1 and reads forward until the municipality, the year or the record type
    // changes. Without that check the walk would run on into the records of the next key.
    for (int rc = taddcom.leggiDaChiave(r); rc == 0; rc = taddcom.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), ta::TA_COMUNE) != codice ||
            pds::intero(r.data(), ta::TA_ANNO) != annoTipi ||
            pds::lettera(r.data(), ta::TA_TIPO) != '2')
            break;
        const int numero = pds::intero(r.data(), ta::TA_PROGRESSIVO);
        if (numero == 0) continue;
        if (tipo == 0)
            tipo = numero;
        else
            multipla = true;
        if (numero == 4) quarto = true;
    }
    if (tipo4 != nullptr) *tipo4 = quarto ? 1 : 0;
    // The choice is put to the host only when there are several types and no yes is stored. With
    // types 2 and 4, a positive reply is taken as the type, and otherwise 4 is used; with types 2
    // and 5 and no reply, 2 stays and the answer byte is not touched.
    if (risposta != nullptr && *risposta != 'S' && multipla) {
        // A writable copy of exactly four characters, without a terminator.
        char codiceHost[4];
        std::memcpy(codiceHost, comune, 4);
        ArgomentiHost argomenti;
        argomenti.parola1 = annoTipi;
        argomenti.parola2 = quarto ? 1 : 0;
        argomenti.buffer1 = codiceHost;
        const int scelto = fnChiamaHost(ctx, AZIONE_TIPO_ADDIZIONALE_COMUNALE, argomenti);
        if (scelto > 0) {
            tipo = scelto;
            *risposta = 'S';
        } else if (quarto) {
            tipo = 4;
            *risposta = 'S';
        }
    }
    return tipo;
}

// Applies a type-4 record. With the flag 'X' it writes the amount itself; without it, it only sets
// the rate and the exemption, and the caller works out the amount. The result is `esito` when the
// bands apply and 0 when the user refuses them, in which case amount, rate and exemption are left
// as they were.
int fnAddizionaleComunaleScaglioni(CalcoloBustaContext* ctx, char* busta, const char* nomeComune_,
                                   const char* aliquote, const char* tipo4, const char* reddito,
                                   char* importo, char* aliquota, char* esenzione, int esito) {
    if (!confermaTipo(ctx, pds::posto(busta, bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE), 4, tipo4,
                      nomeComune_))
        return 0;
    const Dec imponibile = Dec::carica(reddito, 7);
    const Dec aperto = *Dec::daTesto("9999999999.99");
    const Dec limiteSuperiore = pds::dec(tipo4, ta::TA_LIMITE_SUPERIORE);
    struct Fascia {
        Dec da, a, aliquota;
    } fasce[8];
    int numero = 0;
    bool chiusa = false;
    // The list ends at the first zero upper bound, except in the first place, which is stored
    // whatever it holds. There is thus at least one band, and the index of the last one is valid.
    for (int i = 0; i < 8; ++i) {
        const Dec a = pds::dec(tipo4, ta::TA_FASCIA_A, i);
        if (i > 0 && a.zero()) {
            chiusa = true;
            break;
        }
        fasce[numero++] = {pds::dec(tipo4, ta::TA_FASCIA_DA, i), a,
                           pds::dec(tipo4, ta::TA_ALIQUOTA_TIPO, i)};
    }
    // A list that ended early gets an open last band: with bounds of 15000 and 28000, the second
    // then runs to 9999999999.99. The bound stays as written when a nonzero upper limit of the
    // record covers the income, or when all eight places are filled.
    if (chiusa && !(!limiteSuperiore.zero() && imponibile <= limiteSuperiore))
        fasce[numero - 1].a = aperto;

    Dec totale;
    Dec corrente = Dec::carica(aliquota, 7);
    if (pds::lettera(tipo4, ta::TA_FLAG_TIPO) == 'X') {
        // An income not above the first lower bound is exempt. The function leaves here with a
        // zero amount and the caller's rate unchanged.
        if (imponibile <= fasce[0].da) {
            *esenzione = 'S';
            Dec{}.salva(importo, 7);
            return esito;
        }
        for (int i = 0; i < numero; ++i) {
            const Fascia& f = fasce[i];
            // The last band takes the whole income above its lower bound: an income above every
            // band is taxed once at the last band's rate.
            const bool ultima = i == numero - 1;
            // With 0.50 up to 15000 and 0.70 above, an income of 20000 gives 75.00 on the first
            // band and 35.00 on the other 5000, in all 110.00. A band at zero rate adds nothing
            // and does not replace the rate handed back, which is the last nonzero one reached.
            if (!f.aliquota.zero()) {
                corrente = f.aliquota;
                const Dec parte = (ultima || imponibile < f.a ? imponibile : f.a) - f.da;
                if (parte > Dec{}) totale += percento(parte, f.aliquota);
            }
            if (f.a >= imponibile) break;
        }
        // The limits of the record correct the sum after the bands have run: up to the lower limit
        // nothing is due, and above a nonzero upper limit the ordinary rate is charged on the
        // whole income instead.
        if (imponibile <= pds::dec(tipo4, ta::TA_LIMITE_INFERIORE)) {
            *esenzione = 'S';
            totale = Dec{};
        } else if (!limiteSuperiore.zero() && imponibile > limiteSuperiore) {
            totale = percento(imponibile, pds::dec(aliquote, ta::TA_ALIQUOTA));
        }
        totale.salva(importo, 7);
    } else {
        // One band gives the rate for the whole income: the first whose upper bound reaches it, so
        // an income of exactly 15000 belongs to the band that ends there. The last band serves
        // when no bound is high enough.
        const Fascia* scelta = &fasce[numero - 1];
        for (int i = 0; i < numero; ++i)
            if (fasce[i].a >= imponibile) {
                scelta = &fasce[i];
                break;
            }
        corrente = scelta->aliquota;
        if (corrente.zero()) *esenzione = 'S';
    }
    corrente.salva(aliquota, 7);
    return esito;
}

// Works out the amount from a rates record already read. The result is 1 when a special type was
// applied, 0 when the ordinary rate holds and -1 when the archive cannot be opened. `esenzione` is
// only ever set to 'S' here and never reset, so the caller has to blank it beforehand.
int fnCalcolaAddizionaleComunale(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                 char* altriDati, const char* aliquote, int tipo, int anno,
                                 const char* reddito, char* importo, char* esenzione, int livello) {
    const std::string codice(pds::testo(aliquote, ta::TA_COMUNE));
    const std::string nome_ = nomeComune(codice);
    Dec aliquota = pds::dec(aliquote, ta::TA_ALIQUOTA);
    Dec::daIntero(0).salva(importo, 7);
    const Dec imponibile = Dec::carica(reddito, 7);
    char* risposta = pds::posto(busta, bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE);

    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        sbErroreAperturaArchivio(ARCHIVIO_TADDCOM, taddcom.errore());
        return -1;
    }
    // The calculation type: chosen now and kept in the master, or the one the master keeps.
    int tipo4 = 0;
    if (tipo == 0) {
        tipo = fnTipoCalcoloAddizionaleComunale(ctx, codice.c_str(), anno, risposta, &tipo4);
        // The type is stored beside the municipality it belongs to: when the first municipality
        // field is blank, the number goes with the second one. The payslip step reads the pair by
        // the same rule.
        if (anagrafica != nullptr)
            pds::setIntero(anagrafica,
                           vuoto(pds::testo(anagrafica, dip::DIP_COMUNE)) ? dip::DIP_NUMERO_COMUNE_2
                                                                          : dip::DIP_NUMERO_COMUNE,
                           tipo);
    } else {
        std::vector<char> r;
        tipo4 = leggiTipo(taddcom, codice, anno, 4, r) == 0 ? 1 : 0;
    }

    int esito = 0;
    bool conBande = false;  // the bands' rate stands for the rates record's in the amount
    std::vector<char> tipoRecord, quarto;
    if (tipo != 0) {
        // The year before is used only when this year has neither the type record nor a rates
        // record. The order of the tests matters, because the last read is the one that leaves its
        // record in `tipoRecord`.
        int annoUsato = anno;
        if (leggiTipo(taddcom, codice, anno, tipo, tipoRecord) != 0 &&
            !esisteAliquote(taddcom, codice, anno) &&
            leggiTipo(taddcom, codice, anno - 1, tipo, tipoRecord) == 0)
            annoUsato = anno - 1;
        // Whether there are bands is told by `tipo4` and not by the vector, which holds the bare
        // key after a failed read.
        if (leggiTipo(taddcom, codice, annoUsato, 4, quarto) != 0) tipo4 = 0;
        std::vector<char> verifica;
        // A type without a record is dropped, so the branches below do not work on an empty one
        // and the ordinary rate applies.
        if (leggiTipo(taddcom, codice, annoUsato, tipo, verifica) != 0) tipo = 0;
    }

    char aliquotaBuf[7];
    aliquota.salva(aliquotaBuf, 7);
    if (tipo != 0) {
        const char* t = tipoRecord.data();
        const bool x = pds::lettera(t, ta::TA_FLAG_TIPO) == 'X';
        const Dec soglia = pds::dec(t, ta::TA_SOGLIA_TIPO);
        if (tipo == 4) {
            esito = fnAddizionaleComunaleScaglioni(ctx, busta, nome_.c_str(), aliquote, t, reddito,
                                                   importo, aliquotaBuf, esenzione, 1);
            aliquota = Dec::carica(aliquotaBuf, 7);
            // When the user refuses the bands, this stays false and the rate is still that of the
            // rates record.
            conBande = esito == 1;
        } else if (confermaTipo(ctx, risposta, tipo, t, nome_)) {
            esito = 1;
            switch (tipo) {
                case 1:
                    if (x && imponibile <= soglia) *esenzione = 'S';
                    break;
                case 2:
                    // Income and age are both required. The context's master stands in when no
                    // master was passed.
                    if (x && imponibile <= soglia &&
                        etaLavoratore(busta, anagrafica != nullptr ? anagrafica
                                                                   : ctx->anagraficaDipendente) >=
                            pds::intero(t, ta::TA_ETA_MINIMA))
                        *esenzione = 'S';
                    break;
                // Without the flag 'X' the income alone decides. With it, the exemption is also
                // tied to the household: it is given when nobody is dependent, and also when the
                // family members cannot be loaded.
                case 3: {
                    const Dec limite =
                        soglia.zero() ? pds::dec(t, ta::TA_SOGLIA_TIPO_ALTERNATIVA) : soglia;
                    if (imponibile <= limite) {
                        bool aCarico = false;
                        if (!x || nucleoDicembre(busta, anagrafica, anno, true, &aCarico) < 0 ||
                            !aCarico)
                            *esenzione = 'S';
                    }
                    break;
                }
                case 5: {
                    const int nucleo = nucleoDicembre(busta, anagrafica, anno, x, nullptr);
                    // The household size picks the limit and the rate: three people use the place
                    // 2 of both tables. A size of 0, a size above 6 or a failed load, which is -1,
                    // leave the ordinary rate in force.
                    if (nucleo >= 1 && nucleo <= 6 &&
                        imponibile <= pds::dec(t, ta::TA_LIMITE_NUCLEO, nucleo - 1)) {
                        aliquota = pds::dec(t, ta::TA_ALIQUOTA_TIPO, nucleo - 1);
                        if (aliquota.zero()) *esenzione = 'S';
                    }
                    break;
                }
                case 6:
                    aliquota = pds::dec(t, ta::TA_ALIQUOTA_TIPO);
                    break;
                // A number without a rule of its own goes back to the ordinary calculation even
                // after a yes.
                default:
                    esito = 0;
            }
        }
    }

    // The general threshold holds beside the special types, unless one of them has already
    // exempted the income. With a threshold of 12000.00, an income of 12000.00 is exempt and one
    // of 12000.01 is charged from the first euro, not on the excess.
    const Dec soglia = pds::dec(aliquote, ta::TA_SOGLIA_ESENZIONE);
    if (!(esito == 1 && *esenzione == 'S') && !soglia.zero() && imponibile <= soglia)
        *esenzione = 'S';

    // Progressive bands whose income is exempt by the table's threshold owe nothing.
    if (conBande && *esenzione == 'S') Dec{}.salva(importo, 7);

    // The type-4 record that gives the rate by band: the type's own, or the municipality's
    // type-4 record beside another type.
    const char* bande = conBande ? tipoRecord.data() : nullptr;
    if (!conBande && aliquota > Dec{}) {
        if (*esenzione == 'S') {
            Dec{}.salva(importo, 7);
        } else if (tipo != 4 && tipo4 != 0 && !quarto.empty()) {
            aliquota.salva(aliquotaBuf, 7);
            if (fnAddizionaleComunaleScaglioni(ctx, busta, nome_.c_str(), aliquote, quarto.data(),
                                               reddito, importo, aliquotaBuf, esenzione, 1) == 1) {
                bande = quarto.data();
                aliquota = Dec::carica(aliquotaBuf, 7);
            } else {
                // The bands were refused, so the plain percentage takes their place.
                percento(imponibile, aliquota).salva(importo, 7);
            }
        } else {
            percento(imponibile, aliquota).salva(importo, 7);
        }
    }
    if (bande != nullptr && pds::lettera(bande, ta::TA_FLAG_TIPO) != 'X') {
        Dec base = imponibile;
        const Dec da = pds::dec(bande, ta::TA_LIMITE_INFERIORE);
        const Dec a = pds::dec(bande, ta::TA_LIMITE_SUPERIORE);
        // When both limits are set and the income lies between them, only the part above the lower
        // one is charged. With limits of 10000 and 15000, an income of 12000 at 0.80 has a base of
        // 2000 and owes 16.00; outside that range the base is the whole income.
        if (!da.zero() && !a.zero() && da < imponibile && imponibile <= a) {
            base = imponibile - da;
            if (base < Dec{}) base = Dec{};
        }
        if (aliquota > Dec{})
            (*esenzione == 'S' ? Dec{} : percento(base, aliquota)).salva(importo, 7);
    }

    // A zero rate of the table itself (a special type's zero rate is its exemption).
    if (aliquota.zero() && esito != 1) {
        // With messages on, the user is told and the year is noted in the other data as one
        // without a rate. With messages off, that note is set back to 0.
        if (livello != 0) {
            char testo[300];
            std::snprintf(testo, sizeof testo,
                          "Per il comune: %40.40s\nnon \xe8 presente l'aliquota di calcolo "
                          "dell'addizionale comunale, pertanto non sar\xe0 calcolata alcuna "
                          "addizionale comunale.",
                          nome(pds::testo(aliquote, ta::TA_DESCRIZIONE)).c_str());
            avviso(testo);
            if (altriDati != nullptr)
                pds::setIntero(altriDati, ab::AB_ANNO_SENZA_ALIQUOTA_COMUNALE, anno);
        } else if (altriDati != nullptr) {
            pds::setIntero(altriDati, ab::AB_ANNO_SENZA_ALIQUOTA_COMUNALE, 0);
        }
    }
    // The single rounding of the amount, placed after all the branches so that the sums of the
    // bands are not rounded one by one.
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    return esito;
}

// Finds the rates record for the municipality and starts the calculation. It returns 0 when there
// was nothing to calculate, and 1 once the calculation has been called, whatever that returned. On
// a 0 the amount and the exemption have not been written.
int fnAddizionaleComunaleDelComune(CalcoloBustaContext* ctx, const char* comune, int tipo,
                                   char* importo, char* esenzione, const char* reddito,
                                   char* altriDati, int livello) {
    char* busta = ctx->recordBusta;
    const std::string_view codice(comune, strnlen(comune, 4));
    if (vuoto(codice)) return 0;
    const char conguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE);
    // The surcharge is settled only in a fiscal adjustment or at the end of the employment; other
    // payslips leave here before the archive is opened.
    if (conguaglio != 'C' && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return 0;
    if ((pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' ||
         pds::lettera(ctx->anagraficaDipendente, dip::DIP_POSIZIONE) == '5') &&
        fnIsBustaSecondaria(busta) != 0)
        return 0;

    const int anno = annoTabella(ctx, altriDati);
    if (livello != 0) sbAvvisoComuneSoppresso(ctx->anagraficaDipendente, busta, comune, anno);
    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        sbErroreAperturaArchivio(ARCHIVIO_TADDCOM, taddcom.errore());
        return 0;
    }
    // The rates record of the year, or the latest of an earlier year.
    std::vector<char> aliquote = chiaveTaddcom(taddcom, codice, anno, '1', 0);
    int trovato = taddcom.leggiEsatto(aliquote) == 0 ? anno : 0;
    // If 2024 has no table, 2023 is tried, then 2022, and so on down to the first year. The key is
    // built again for each attempt, because the buffer is also where the read puts its record.
    for (int a = anno - 1; trovato == 0 && a >= PRIMO_ANNO_ADDIZIONALE; --a) {
        aliquote = chiaveTaddcom(taddcom, codice, a, '1', 0);
        if (taddcom.leggiEsatto(aliquote) == 0) trovato = a;
    }
    const bool messaggi = avvisare(ctx, livello);
    if (trovato == 0) {
        if (messaggi) {
            char testo[300];
            std::snprintf(testo, sizeof testo,
                          "Per il comune: %40.40s\nnon \xe8 presente alcuna Tabella Addiz. "
                          "Comunale utile per l'elaborazione della busta.",
                          nomeComune(codice).c_str());
            avviso(testo);
        }
        return 0;
    }
    if (trovato != anno && messaggi) {
        char testo[400];
        std::snprintf(testo, sizeof testo,
                      "Per il comune: %40.40s\nnon \xe8 presente la Tabella Addiz. Comunali "
                      "relativa all'anno di elaborazione della busta paga, pertanto verr\xe0 "
                      "utilizzata la tabella Addiz. Comunali relativa all'anno: %d.",
                      nome(pds::testo(aliquote.data(), ta::TA_DESCRIZIONE)).c_str(), trovato);
        avviso(testo);
    }
    *esenzione = ' ';
    // The year passed on is the one of the table found, not the one looked for, so the calculation
    // types are sought beside the rates in use.
    const int esito = fnCalcolaAddizionaleComunale(ctx, ctx->anagraficaDipendente, busta, altriDati,
                                                   aliquote.data(), tipo, trovato, reddito, importo,
                                                   esenzione, livello);
    // The year is noted only when no special type was applied and no year is there yet; a saved
    // year is not replaced.
    if (esito < 1 && altriDati != nullptr &&
        pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE) == 0)
        pds::setIntero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE, trovato);
    return 1;
}

// Entry point of the payslip sequence. It chooses the master, takes the municipality and its type
// from it, runs the calculation with messages on and keeps the table's year in step between the
// context and the other data. The result is 0 in every case.
int passoAddizionaleComunaleBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The year-end adjustment of January or February settles the year before: its municipality
    // is the one of that year's master.
    const bool annoPrecedente = ((mese == 1 || mese == 2) &&
                                 mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) &&
                                 pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') ||
                                ctx->tipoConguaglio == 5;
    // Declared at this level because `anagrafica` may point into it until the municipality has
    // been read.
    std::vector<char> precedente;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (annoPrecedente) {
        precedente.assign(DIMENSIONE_RECORD, 0);
        // When the master of the year before cannot be read, the pointer becomes null. The
        // municipality then stays blank and the calculation returns at once, without falling back
        // on the current master.
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                precedente.data(), anno - 1, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) == 0)
            anagrafica = precedente.data();
        else
            anagrafica = nullptr;
    }
    char comune[5] = "    ";
    int tipo = 0;
    if (anagrafica != nullptr) {
        // Municipality and type number come as a pair, and this one choice decides both; mixing
        // the two pairs would apply a type to the wrong municipality.
        const bool fiscale = !vuoto(pds::testo(anagrafica, dip::DIP_COMUNE));
        std::memcpy(comune, pds::posto(anagrafica, fiscale ? dip::DIP_COMUNE : dip::DIP_COMUNE_2),
                    4);
        tipo = pds::intero(anagrafica, fiscale ? dip::DIP_NUMERO_COMUNE : dip::DIP_NUMERO_COMUNE_2);
    }
    char importo[7] = {};
    char esenzione = ' ';
    char* altriDati = argomenti.altriDati;
    if (fnAddizionaleComunaleDelComune(ctx, comune, tipo, importo, &esenzione,
                                       pds::posto(ctx->recordBusta, bu::BU_IMPONIBILE_ADDIZIONALI),
                                       altriDati, 1) != 0 &&
        altriDati != nullptr)
        ctx->addizionaleComunale.annoTabella =
            pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE);
    // When the other data have no year, the one held in the context is put there, so a year known
    // from an earlier pass is not lost.
    if (altriDati != nullptr && pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE) == 0)
        pds::setIntero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE,
                       ctx->addizionaleComunale.annoTabella);
    return 0;
}

}  // namespace kal::payslip
