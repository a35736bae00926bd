/*
 * Fills the pay-item rows of a payslip from item definitions and finds or creates the row an item
 * needs. The insert routines look up a definition in the item archive, choose a row, empty it and
 * hand it to fnCaricaRigaCausale, which copies the columns and then works out quantities and leave
 * values from the employee, the payslip and the tables. intestaRiga writes the few columns that
 * the loader leaves alone. Rows live in the shared calculation context, and a code of 0 marks a
 * free one, which is why the searches test the code before they use a row.
 */
#include "payslip_engine/eventi/righe_causali.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_automatiche.hpp"
#include "payslip_engine/eventi/valorizzazione_conor.hpp"
#include "payslip_engine/presenze/valore_assind.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tcolf;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

bool iniziaCon(const char* r, std::string_view testo) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, testo);
}

// The value is read as a Dec and written back through the target's own field descriptor, so the
// two fields may sit at different places in their records.
void copiaDec(char* r, const pds::Campo& versoRiga, const char* definizione,
              const pds::Campo& daDefinizione) {
    pds::setDec(r, versoRiga, pds::dec(definizione, daDefinizione));
}

void copiaLettera(char* r, const pds::Campo& versoRiga, const char* definizione,
                  const pds::Campo& daDefinizione) {
    pds::setLettera(r, versoRiga, pds::lettera(definizione, daDefinizione));
}

// The employee whose contractual days and hours are his own monthly hours: a part-timer with
// monthly hours set, by his pay code or by the master's part-time flag.
bool oreProprieDipendente(const CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    // The second character of the qualification's pay code is the one tested. Own monthly hours of
    // zero rule the employee out whatever the code or the flag says.
    return pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE) != Dec{} &&
           (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
            pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S');
}

// True when the month's new-adjustment data already hold figures of a parental-leave valuation.
bool congedoValorizzatoNelMese(const char* conguaglio) {
    namespace ab = pds::abuste;
    // Without adjustment data nothing counts as valued, so the caller goes on to value the leave
    // row.
    if (conguaglio == nullptr) return false;
    for (const pds::Campo* c :
         {&ab::AB_NC_CONGEDO_PARENTALE, &ab::AB_NC_CONGEDO_1826, &ab::AB_NC_CONGEDO_1677,
          &ab::AB_NC_CONGEDO_1749, &ab::AB_NC_CONGEDO_1789, &ab::AB_NC_CONGEDO_1798,
          &ab::AB_NC_CONGEDO_1615, &ab::AB_NC_CONGEDO_1604})
        for (int i = 0; i < c->ripetizioni; ++i)
            if (!pds::dec(conguaglio, *c, i).zero()) return true;
    // The divisor letter is unset both as a zero byte and as a blank; testing only one of them
    // would take an untouched record for a valued one.
    const char divisore = pds::lettera(conguaglio, ab::AB_NC_TIPO_DIVISORE_CONGEDO);
    if (divisore != 0 && divisore != ' ') return true;
    if (pds::intero(conguaglio, ab::AB_NC_CONGEDO_1675) != 0) return true;
    for (int i = 0; i < ab::AB_NC_CONGEDO_1712.ripetizioni; ++i)
        if (pds::intero(conguaglio, ab::AB_NC_CONGEDO_1712, i) != 0) return true;
    return false;
}

// The VITALL row's days: those of the domestic-work table of the payslip's year, when it holds
// one (a missing year, or a table that cannot be read, leaves the row as it is).
void quantitaVittoAlloggio(const CalcoloBustaContext* ctx, char* r) {
    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    // An answer of 0 means that the year was read; the quantity is written only then.
    if (fnLeggiTcolf(pds::intero(ctx->recordBusta, bu::BU_ANNO), tabella.data()) == 0)
        pds::setDec(r, rcb::RCB_ORE,
                    Dec::daIntero(pds::intero(tabella.data(), tc::TCF_GIORNI_VITTO_ALLOGGIO)));
}

// The INDSOS row's days: the month's attendance days, and on the payslip that ends the
// employment the days of the holidays not taken (NGOFEG) and their hours (NGOFEH) in days of the
// master's daily hours; without daily hours the hours add nothing.
void quantitaIndennitaSostitutiva(CalcoloBustaContext* ctx, int n) {
    int giorni = 0;
    fnGiorniPresenzaINDSOS(ctx, &giorni);
    Dec quantita = Dec::daIntero(giorni);
    // Example: 20 attendance days, an NGOFEG row of 3 and an NGOFEH row of 12 hours with 8 daily
    // hours give 20 + 3 + 1.5 = 24.5. On any other payslip the quantity stays at 20.
    if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') {
        const Dec oreGiornaliere = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);
        // The scan passes over free rows instead of stopping at the first, and it adds up all
        // matching rows, not just one. It reads quantities already in the rows, so the NGOFEG and
        // NGOFEH rows must be filled before the INDSOS row is loaded.
        for (int k = 0; k < RIGHE; ++k) {
            const char* altra = riga(ctx, k);
            if (codiceRiga(ctx, k) == 0) continue;
            if (iniziaCon(altra, "NGOFEG"))
                quantita += pds::dec(altra, rcb::RCB_ORE);
            else if (iniziaCon(altra, "NGOFEH") && !oreGiornaliere.zero())
                quantita += Dec::dividi(pds::dec(altra, rcb::RCB_ORE), oreGiornaliere);
        }
    }
    pds::setDec(riga(ctx, n), rcb::RCB_ORE, quantita);
}

// The first definition at or after the personalisation (key order), into `definizione`;
// true when it begins with the text.
bool primaDefinizione(isam::ArchivioAperto& causa, std::string_view testo,
                      std::vector<char>& definizione) {
    // Selecting this key also fixes the order of later sequential reads:
    // fnInserisciCausalePersonalizzazioneCampo relies on it to walk on through the definitions
    // that share the text.
    if (causa.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) return false;
    // The rest of the key is zeroed so that the search starts at the lowest entry with this text;
    // bytes left from an earlier read would start it further on.
    std::fill(definizione.begin(), definizione.end(), 0);
    pds::setTesto(definizione.data(), ca::CA_CLASSE, testo);
    // The read answers with the next higher key when the text itself is absent, so success alone
    // proves nothing and the prefix has to be compared.
    return causa.leggiDaChiave(definizione) == 0 &&
           pds::inizia(definizione.data(), ca::CA_CLASSE, testo);
}

}  // namespace

// Code, type, description, kind letter and unit of a row from its definition.
void intestaRiga(char* r, const char* definizione, char tipo) {
    scriviParola(r, rcb::RCB_CODICE, pds::intero(definizione, ca::CA_CODICE));
    pds::setLettera(r, rcb::RCB_TIPO, tipo);
    // The length copied is that of the row's field, so the definition's description must be at
    // least as long.
    std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE), pds::posto(definizione, ca::CA_DESCRIZIONE),
                rcb::RCB_DESCRIZIONE.lunghezza);
    copiaLettera(r, rcb::RCB_TIPO_CALCOLO, definizione, ca::CA_TIPO_CALCOLO);
    copiaLettera(r, rcb::RCB_UNITA, definizione, ca::CA_UNITA);
}

int fnCaricaRigaCausale(CalcoloBustaContext* ctx, int n, const char* definizione) {
    char* r = riga(ctx, n);
    const bool euro = valoriModulo().flagValuta != 0;
    // The marker is read from the row, not from the definition, and it overrides three codes
    // below: 'Y' forces the tax and social-security codes to '1', 'X' forces the TFR code to '1'.
    // It must therefore be in the row before the load to have an effect.
    const char forzatura = pds::lettera(r, rcb::RCB_FORZATURA);
    // The row's field sets the number of percentages copied; the definition needs at least as
    // many.
    for (int i = 0; i < rcb::RCB_PERCENTUALI_PAGA.ripetizioni; ++i)
        pds::setDec(r, rcb::RCB_PERCENTUALI_PAGA, pds::dec(definizione, ca::CA_PERCENTUALE, i), i);
    copiaLettera(r, rcb::RCB_SEGNO, definizione, ca::CA_SEGNO);
    copiaDec(r, rcb::RCB_DIVISORE, definizione, ca::CA_DIVISORE);

    pds::setLettera(r, rcb::RCB_CODICE_FISCALE,
                    forzatura == 'Y' ? '1' : pds::lettera(definizione, ca::CA_CODICE_FISCALE));
    copiaDec(r, rcb::RCB_PERCENTUALE_FISCALE, definizione, ca::CA_PERCENTUALE_FISCALE);
    // Amount limits exist twice in the definition, in euro and in lire, and the module's currency
    // flag picks the column. Both choices land in the same row column, so later steps need not
    // know the currency.
    copiaDec(r, rcb::RCB_LIMITE_FISCALE, definizione,
             euro ? ca::CA_LIMITE_FISCALE_EURO : ca::CA_LIMITE_FISCALE_LIRE);
    pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE,
                    forzatura == 'Y' ? '1' : pds::lettera(definizione, ca::CA_ASSOGGETTAMENTO));
    copiaDec(r, rcb::RCB_PERCENTUALE_DETRATTA, definizione, ca::CA_PERCENTUALE_DETRATTA);
    // From here on the definition's column names do not match the row's: in euro mode the
    // social-security limit comes from CA_ALIQUOTA_QUANTITA and the next one from
    // CA_IMPORTO_FISSO. Follow the pairs as written, not the names.
    copiaDec(r, rcb::RCB_LIMITE_PREVIDENZIALE, definizione,
             euro ? ca::CA_ALIQUOTA_QUANTITA : ca::CA_LIMITE_PREVIDENZIALE_LIRE);
    copiaDec(r, rcb::RCB_LIMITE_PREVIDENZIALE_8, definizione,
             euro ? ca::CA_IMPORTO_FISSO : ca::CA_IMPORTO_FISSO_LIRE);
    copiaDec(r, rcb::RCB_LIMITE_FISCALE_9, definizione,
             euro ? ca::CA_IMPORTO_514 : ca::CA_IMPORTO_479);

    copiaLettera(r, rcb::RCB_TIPO_LIMITE_FISCALE, definizione, ca::CA_TIPO_LIMITE_FISCALE);
    copiaLettera(r, rcb::RCB_TIPO_LIMITE_PREVIDENZIALE, definizione, ca::CA_MODO_FISSO);
    copiaLettera(r, rcb::RCB_CODICE_CASSA_EDILE, definizione, ca::CA_CLASSE_CASSA_EDILE);
    copiaLettera(r, rcb::RCB_BYTE_348, definizione, ca::CA_BYTE_574);
    copiaDec(r, rcb::RCB_ALIQUOTA_CASSA_EDILE, definizione, ca::CA_ALIQUOTA_CASSA_EDILE);
    copiaDec(r, rcb::RCB_VALORE_202, definizione, ca::CA_VALORE_116);
    copiaDec(r, rcb::RCB_VALORE_228, definizione, ca::CA_VALORE_409);

    pds::setLettera(r, rcb::RCB_CODICE_TFR,
                    forzatura == 'X' ? '1' : pds::lettera(definizione, ca::CA_CODICE_TFR));
    copiaLettera(r, rcb::RCB_PARTE_RIPARTO, definizione, ca::CA_PARTE_RIPARTO);
    copiaLettera(r, rcb::RCB_MAGGIORAZIONE, definizione, ca::CA_MAGGIORAZIONE);
    copiaLettera(r, rcb::RCB_CLASSE_ASSENZA, definizione, ca::CA_GRUPPO);
    copiaLettera(r, rcb::RCB_BYTE_213, definizione, ca::CA_BYTE_127);
    copiaLettera(r, rcb::RCB_BYTE_215, definizione, ca::CA_BYTE_579);
    copiaLettera(r, rcb::RCB_BYTE_214, definizione, ca::CA_BYTE_128);
    copiaLettera(r, rcb::RCB_CATEGORIA, definizione, ca::CA_CATEGORIA);
    copiaLettera(r, rcb::RCB_BYTE_218, definizione, ca::CA_BYTE_130);
    copiaLettera(r, rcb::RCB_VALE_PER_MENSILITA, definizione, ca::CA_VALE_PER_MENSILITA);
    copiaLettera(r, rcb::RCB_TIPO_VALORIZZAZIONE, definizione, ca::CA_TIPO_VALORIZZAZIONE);
    copiaLettera(r, rcb::RCB_ESPOSIZIONE, definizione, ca::CA_ESPOSIZIONE);

    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "");
    // The whole field is copied as raw bytes, and the choices of ASSIND, VITALL, INDSOS and leave
    // rows further down read it back from the row, so this copy has to come before them.
    std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), pds::posto(definizione, ca::CA_CLASSE),
                rcb::RCB_PERSONALIZZAZIONE.lunghezza);

    scriviParola(r, rcb::RCB_MESE_RIFERIMENTO, pds::intero(definizione, ca::CA_MESE_RIFERIMENTO));
    scriviParola(r, rcb::RCB_ANNO_RIFERIMENTO, pds::intero(definizione, ca::CA_ANNO_RIFERIMENTO));
    // The fourth and fifth slots take the definition's fifth and fourth integers.
    static constexpr int ORDINE[] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9};
    // ORDINE has ten entries, so the row's field may not have more than ten repetitions without
    // extending it.
    for (int i = 0; i < rcb::RCB_PAROLE_DEFINIZIONE.ripetizioni; ++i)
        scriviParola(r, rcb::RCB_PAROLE_DEFINIZIONE,
                     pds::intero(definizione, ca::CA_CAUSALI_RIFERIMENTO, ORDINE[i]), i);

    // A string_view does not own its characters, so the personalisation in the row must not be
    // rewritten while the tests below still use it.
    const std::string_view personalizzazione = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
    const char* a = ctx->anagraficaDipendente;
    int esito = 0;
    // The unit value is written straight into the row's percentage field. Both the employee's flag
    // and the exact personalisation are required; otherwise the percentage is left as it was.
    if (pds::lettera(a, dip::DIP_ASSIND) == 'S' && personalizzazione == "ASSIND")
        sbValoreUnitarioASSIND(ctx, n, pds::posto(r, rcb::RCB_PERCENTUALE));

    const char unita = pds::lettera(r, rcb::RCB_UNITA);
    // The exposure letter chooses where the quantity comes from: '1' the employee's contractual
    // figures, '2' the payslip's own days or hours. A unit other than 'G' or 'H' leaves the
    // quantity untouched.
    switch (pds::lettera(r, rcb::RCB_ESPOSIZIONE)) {
        case '1':
            if (unita == 'G') {
                // Example: a part-timer with 80 own monthly hours and 4 daily hours gets 80 / 4 =
                // 20 days. For anyone else DIP_ORE_MENSILI is taken as the number of days without
                // a division.
                pds::setDec(r, rcb::RCB_ORE,
                            oreProprieDipendente(ctx)
                                ? Dec::dividi(pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE),
                                              pds::dec(a, dip::DIP_ORE_GIORNALIERE))
                                : pds::dec(a, dip::DIP_ORE_MENSILI));
            } else if (unita == 'H') {
                pds::setDec(r, rcb::RCB_ORE,
                            oreProprieDipendente(ctx) ? pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE)
                                                      : pds::dec(a, dip::DIP_ORE_TEMPO_PIENO));
            }
            break;
        case '2':
            if (unita == 'G')
                pds::setDec(r, rcb::RCB_ORE,
                            Dec::daIntero(pds::intero(ctx->recordBusta, bu::BU_GIORNI)));
            else if (unita == 'H')
                pds::setDec(r, rcb::RCB_ORE, pds::dec(ctx->recordBusta, bu::BU_ORE_LAVORATE));
            break;
        default:
            // Any other letter, blank included, is normalised to '0', so readers of the row meet
            // only '0', '1' or '2'. The quantity stays as it is.
            pds::setLettera(r, rcb::RCB_ESPOSIZIONE, '0');
            break;
    }

    // Board and lodging of domestic workers: the days of board of the year's domestic-work table,
    // and the attendance days that the substitute allowance pays.
    if (pds::lettera(a, dip::DIP_LAVORATORE_DOMESTICO) == 'S' &&
        (pds::lettera(a, dip::DIP_VITTO_ALLOGGIO, 0) == 'S' ||
         pds::lettera(a, dip::DIP_VITTO_ALLOGGIO, 1) == 'S' ||
         pds::lettera(a, dip::DIP_VITTO_ALLOGGIO, 2) == 'S') &&
        pds::lettera(r, rcb::RCB_BLOCCATA) != 1) {
        // One of the three board and lodging flags is enough to get here. These quantities come
        // after the exposure switch and replace what it set, while a row whose RCB_BLOCCATA is 1
        // keeps its own.
        if (personalizzazione == "VITALL")
            quantitaVittoAlloggio(ctx, r);
        else if (personalizzazione == "INDSOS")
            quantitaIndennitaSostitutiva(ctx, n);
    }
    // Parental leave. A row set by the attendance sheet keeps its values (a CONOR row too, unless
    // its event or item carries no wage-supplement event); a leave row already valued in the
    // month's new-adjustment data keeps them as well (a CONOR row with its percentage from the
    // employee's INPS indemnity table). Any other leave row takes its daily pay from the leave's
    // statement, and is set.
    const bool conor = personalizzazione.substr(0, 5) == "CONOR";
    if (!(conor || personalizzazione == "CDVVGG" || personalizzazione == "CDVVHH") ||
        pds::lettera(r, rcb::RCB_CATEGORIA) == '4')
        return esito;
    if (ctx->gestionePresenze != 0 && pds::lettera(r, rcb::RCB_BLOCCATA) == 1 &&
        (!conor ||
         (fnIsCodiceConorSenzaEventoCig(pds::posto(definizione, ca::CA_CODICE_DM10)) == 0 &&
          fnIsCausaleConorSenzaEventoCig(pds::intero(definizione, ca::CA_CODICE)) == 0)))
        return esito;
    // The callee takes a C string, and a view carries no terminator of its own, hence the owned
    // copy of the first six characters.
    const std::string sei(personalizzazione.substr(0, 6));
    // The percentage is set before the test for a month already valued, so a CONOR row gets it
    // even when its daily pay is then left alone.
    if (conor && fnImpostaPercentualeRigaCongedo(ctx, ctx->anagraficaDipendente, sei.c_str(), n,
                                                 definizione) != 0)
        return -1;
    if (congedoValorizzatoNelMese(ctx->datiNuovoConguaglio)) return esito;
    if (sbValorizzaRigaConor(ctx, ctx->recordBusta, ctx->anagraficaDipendente, sei.c_str(), n,
                             definizione) != 0)
        return -1;
    // Set only after the valuation succeeded. With attendance management on, a later load of a
    // CDVVGG or CDVVHH row then stops before valuing it again.
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    return esito;
}

// The heading goes in first because the loader reads the unit from the row, not from the
// definition: with unit 'G' and exposure '1' the row gets days, and without the unit it would get
// no quantity.
int sbImpostaRigaDaDefinizione(CalcoloBustaContext* ctx, int n, const char* definizione,
                               char tipo) {
    intestaRiga(riga(ctx, n), definizione, tipo);
    return fnCaricaRigaCausale(ctx, n, definizione);
}

int fnInserisciCausalePersonalizzazione(CalcoloBustaContext* ctx, const char* testo, int* riga_,
                                        int lunghezza) {
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 0;
    }
    // The view is limited by the length passed in, so it need not end in a terminator; the message
    // below makes an owned copy for that reason.
    const std::string_view cercato = vista(testo, lunghezza);
    std::vector<char> definizione(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    if (!primaDefinizione(causa, cercato, definizione)) {
        fnSegnalaPersonalizzazioneAssente(std::string(cercato).c_str());
        return 0;
    }
    int n = 0;
    // The loop ends at a row that already begins with the text or at the first free row, whichever
    // comes first. That is correct only while used rows stand together before the free ones.
    while (n < RIGHE && !iniziaCon(riga(ctx, n), cercato) && codiceRiga(ctx, n) != 0)
        ++n;
    if (n == RIGHE) return 0;
    // A row found by its text is replaced, not kept: it is emptied, loaded and headed again. The
    // heading must follow the emptying, and the answer 1 says that a row was placed, without
    // passing on the loader's own answer.
    fnEliminaRigaCausale(ctx, n);
    fnCaricaRigaCausale(ctx, n, definizione.data());
    intestaRiga(riga(ctx, n), definizione.data(), 'C');
    if (riga_ != nullptr) *riga_ = n;
    return 1;
}

// Looks for a row with the same item, the same two dates and a fitting marker, and hands it back
// untouched; only when there is none does it fill the first free row. The dates are compared but
// not stored here, so the caller has to write them into a new row for a later call to find it.
int fnInserisciCausalePeriodo(CalcoloBustaContext* ctx, int codice, const char* testo,
                              int lunghezza, const char* inizio, const char* fine, int* riga_,
                              int modoMarcatura) {
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return -1;
    }
    std::vector<char> definizione(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    bool trovata;
    std::string cercato;
    if (codice != 0) {
        // With a code, type and code make up the key of an exact read. No key is selected on this
        // path, so the read uses the one that the archive opens with.
        pds::setLettera(definizione.data(), ca::CA_TIPO, ' ');
        pds::setIntero(definizione.data(), ca::CA_CODICE, codice);
        trovata = causa.leggiEsatto(definizione) == 0;
        cercato = std::to_string(codice);
    } else {
        cercato = std::string(vista(testo, lunghezza));
        trovata = primaDefinizione(causa, cercato, definizione);
    }
    if (!trovata) {
        // The message names the caller's text when there is one, even for a search by code;
        // without it the code's digits are shown.
        fnSegnalaPersonalizzazioneAssente(codice != 0 && testo != nullptr ? testo
                                                                          : cercato.c_str());
        return 0;
    }
    // The code is taken from the record read, so both ways of searching compare rows by the same
    // number.
    const int codiceDefinizione = pds::intero(definizione.data(), ca::CA_CODICE);
    const int32_t dataInizio = core::caricaInt32(inizio);
    const int32_t dataFine = core::caricaInt32(fine);
    int n = 0;
    // When nothing matches, n is left on the first free row, or on RIGHE if all rows are used, and
    // the insertion below depends on that.
    for (; n < RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (codiceRiga(ctx, n) != codiceDefinizione) continue;
        if (pds::data(r, rcb::RCB_DATA_INIZIO) != dataInizio ||
            pds::data(r, rcb::RCB_DATA_FINE) != dataFine)
            continue;
        const bool marcata = pds::lettera(r, rcb::RCB_FORZATURA) == 'X';
        if ((modoMarcatura == 1 && !marcata) || (modoMarcatura == 0 && marcata)) continue;
        if (riga_ != nullptr) *riga_ = n;
        return 1;
    }
    if (n == RIGHE) return 0;
    fnEliminaRigaCausale(ctx, n);
    fnCaricaRigaCausale(ctx, n, definizione.data());
    intestaRiga(riga(ctx, n), definizione.data(), 'C');
    if (riga_ != nullptr) *riga_ = n;
    return 1;
}

// Several definitions can share a personalisation, so this walks them in key order until the byte
// at the given position fits. It then reuses the row that has the definition's code, or else takes
// the first free one.
int fnInserisciCausalePersonalizzazioneCampo(CalcoloBustaContext* ctx, const char* testo,
                                             int* riga_, int lunghezza, int posizione,
                                             char carattere) {
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 0;
    }
    const std::string_view cercato = vista(testo, lunghezza);
    std::vector<char> definizione(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    bool trovata = false;
    if (primaDefinizione(causa, cercato, definizione)) {
        do {
            // Past the last definition with this text the key order guarantees no further match,
            // so the walk ends here.
            if (!pds::inizia(definizione.data(), ca::CA_CLASSE, cercato)) break;
            // A position outside the record layout matches nothing and ends in the message,
            // without reading beyond the buffer.
            if (posizione >= 0 && posizione < ca::tracciato.lunghezza &&
                definizione[static_cast<std::size_t>(posizione)] == carattere) {
                trovata = true;
                break;
            }
        } while (causa.leggiSuccessivo(definizione) == 0);
    }
    if (!trovata) {
        char messaggio[200];
        // The precision argument bounds the text because a view has no terminator. The byte \xe8
        // is an accented e in a single-byte encoding, so the message is not UTF-8.
        std::snprintf(
            messaggio, sizeof messaggio,
            "Non \xe8 presente in archivio una causale con personalizzazione \"%.*s\" e %s "
            "\"%c\".",
            static_cast<int>(cercato.size()), cercato.data(),
            cercato == "SANICE" ? "assoggettamento fiscale" : "valore cercato", carattere);
        fnMessaggioBusta(13, 23, 0, 12, messaggio);
        return 0;
    }
    const int codice = pds::intero(definizione.data(), ca::CA_CODICE);
    // A code of 0 would be taken for a free row by the searches below.
    if (codice == 0) return 0;
    int n = -1;
    // The rows are searched for the code first and for a free place only afterwards, so an item
    // already on the payslip is refilled instead of being entered twice.
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) == codice) n = i;
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) == 0) n = i;
    // With no row left the code is still returned and *riga_ keeps its old value, so a caller that
    // needs the index must preset it to tell the two cases apart.
    if (n >= 0) {
        fnEliminaRigaCausale(ctx, n);
        fnCaricaRigaCausale(ctx, n, definizione.data());
        intestaRiga(riga(ctx, n), definizione.data(), 'C');
        if (riga_ != nullptr) *riga_ = n;
    }
    return codice;
}

}  // namespace kal::payslip
