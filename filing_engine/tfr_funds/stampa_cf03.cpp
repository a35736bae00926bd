#include "filing_engine/tfr_funds/stampa_cf03.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/driver/avanzamento_stampa.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/employees/codice_fiscale_dipendente_lav.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc2.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int MESI = 12;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

// Record type 99.
constexpr int R_CODICE_STAMPA = 0;
constexpr int R_AZIENDA = 4;
constexpr int R_NOME_AZIENDA = 6;
constexpr int LUNGHEZZA_NOME_AZIENDA = 66;
constexpr int R_DIPENDENTE = 76;
constexpr int R_NOME = 128;
constexpr int LUNGHEZZA_NOME = 51;
constexpr int R_ANNO = 179;
constexpr int R_IMPORTI_TIPO_A = 181;
constexpr int R_IMPORTI_ALTRI = 265;
constexpr int R_IMPORTI_TOTALI = 349;
constexpr int R_ALIQUOTE_MEDIE = 433;
constexpr int R_CONTRIBUTI = 517;
constexpr int R_TOTALE_CONTRIBUTI = 601;
constexpr int R_CODICE_FISCALE = 608;
constexpr int R_IMPONIBILI = 624;

// Company record: the two name parts; employee master record: code, surname, name, tax code.
constexpr int AZ_NOME = 19;
constexpr int AZ_NOME_2 = 59;
constexpr int DIP_CODICE = 2;
constexpr int DIP_COGNOME = 6;
constexpr int DIP_NOME = 31;
constexpr int DIP_CODICE_FISCALE = 60;
constexpr int DIP_TIPO = 1;
constexpr int DIP_ANNO = 1821;

constexpr int SEZIONE_LAVORATORE = 1;
constexpr int SEZIONE_CONTRIBUTI = 2;
constexpr int PARTE_CHIUSURA = 1;

char* area(char* stampa) {
    return stampa + STP_AREA_TESTO;
}
int aziendaStampa(const char* stampa) {
    return core::caricaInt16(stampa + STP_OPZIONI + OPZ_AZIENDA);
}
void salvaMese(char* a, int offset, int mese, const Dec& valore) {
    campi::salvaDecimale(a, offset + LUNGHEZZA_DECIMALE * mese, valore);
}

}  // namespace

void sbStampaCF03Dipendente(char* stampa, const RiepilogoCF03& accumulo, bool& primo) {
    if (accumulo.totaleDaRecuperare.zero()) return;
    if (primo) {
        fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
        primo = false;
    }
    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_LAVORATORE);
    char* a = area(stampa);
    Dec somma;
    for (int m = 0; m < MESI; ++m) {
        salvaMese(a, R_IMPORTI_TIPO_A, m, accumulo.importiTipoA[m]);
        salvaMese(a, R_IMPORTI_ALTRI, m, accumulo.importiAltri[m]);
        salvaMese(a, R_IMPORTI_TOTALI, m, accumulo.importiTipoA[m] + accumulo.importiAltri[m]);
        const Dec media =
            accumulo.numeroBuste[m] > 0
                ? Dec::dividi(accumulo.aliquote[m], Dec::daIntero(accumulo.numeroBuste[m]))
                : Dec{};
        salvaMese(a, R_ALIQUOTE_MEDIE, m, media);
        salvaMese(a, R_CONTRIBUTI, m, accumulo.importiDaRecuperare[m]);
        salvaMese(a, R_IMPONIBILI, m, accumulo.importiRiproporzionati[m]);
        somma += accumulo.importiDaRecuperare[m];
    }
    core::salvaInt16(a + R_ANNO,
                     static_cast<int16_t>(core::caricaInt16(stampa + STP_OPZIONI + OPZ_ANNO)));
    campi::salvaDecimale(a, R_TOTALE_CONTRIBUTI, somma);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, false, LUNGHEZZA_RECORD_CF03);
    if (!somma.zero()) fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_CONTRIBUTI);
}

int fnStampaCF03Dipendenti(char* stampa, const char* recordAzienda, const char* codiceFiscale) {
    const int azienda = aziendaStampa(stampa);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) return 0;
    dip.selezionaChiave(pds::dip::CHIAVE_LAVORATORE);
    const int anno = core::caricaInt16(stampa + STP_OPZIONI + OPZ_ANNO);
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), ' ');
    r[DIP_TIPO] = 'A';
    core::salvaInt16(r.data() + DIP_ANNO, static_cast<int16_t>(anno));
    if (codiceFiscale != nullptr)
        std::memcpy(r.data() + DIP_CODICE_FISCALE, codiceFiscale, LUNGHEZZA_CODICE_FISCALE);
    else
        std::memset(r.data() + DIP_CODICE_FISCALE, 0, LUNGHEZZA_CODICE_FISCALE);
    core::salvaInt16(r.data() + DIP_CODICE, 0);

    char* a = area(stampa);
    RiepilogoCF03 accumulo;
    std::string precedente;
    bool daStampare = false, primo = true;
    int risultato = 0;
    const auto stampaPrecedente = [&](const char* dipendente) {
        if (!daStampare) return;
        sbAvanzamentoStampa(stampa, nullptr, dipendente, azienda);
        sbStampaCF03Dipendente(stampa, accumulo, primo);
        risultato = 1;
    };
    for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        if (r[DIP_TIPO] != 'A' || core::caricaInt16(r.data() + DIP_ANNO) != anno) break;
        const std::string cf(r.data() + DIP_CODICE_FISCALE, LUNGHEZZA_CODICE_FISCALE);
        if (codiceFiscale != nullptr &&
            std::memcmp(cf.data(), codiceFiscale, LUNGHEZZA_CODICE_FISCALE) != 0)
            break;
        if (cf != precedente) {
            stampaPrecedente(r.data());
            std::memcpy(a + R_DIPENDENTE, r.data() + DIP_CODICE, 2);
            std::memcpy(a + R_CODICE_FISCALE, cf.data(), LUNGHEZZA_CODICE_FISCALE);
            base::FieldCat(r.data() + DIP_COGNOME, 25, r.data() + DIP_NOME, 25, a + R_NOME,
                           LUNGHEZZA_NOME);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, false, LUNGHEZZA_RECORD_CF03);
            sbAzzeraRiepilogoCF03(&accumulo);
            daStampare = false;
            precedente = cf;
        }
        // The options record begins with the run's parameters.
        sbCalcolaRiepilogoCF03(stampa + STP_OPZIONI, recordAzienda, r.data(), anno, &accumulo);
        if (!accumulo.totaleDaRecuperare.zero()) daStampare = true;
    }
    stampaPrecedente(nullptr);
    return risultato;
}

int fnStampaDettaglioVersamentoCF03Azienda(char* stampa, const char* recordAzienda) {
    const int azienda = aziendaStampa(stampa);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, true, LUNGHEZZA_RECORD_CF03);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
    char* a = area(stampa);
    std::memcpy(a + R_CODICE_STAMPA, stampa + STP_CODICE_LAVORO, 4);
    core::salvaInt16(a + R_AZIENDA, static_cast<int16_t>(azienda));
    base::FieldCat(recordAzienda + AZ_NOME, 40, recordAzienda + AZ_NOME_2, 25, a + R_NOME_AZIENDA,
                   LUNGHEZZA_NOME_AZIENDA);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_CF03, false, LUNGHEZZA_RECORD_CF03);

    int risultato = 0;
    if (core::caricaInt32(stampa + STP_NUMERO_DITTE) == 1) {
        const std::string lista(stampa + STP_LISTA_DIPENDENTI,
                                strnlen(stampa + STP_LISTA_DIPENDENTI, LUNGHEZZA_LISTA_STAMPA));
        const int numero = core::caricaInt32(stampa + STP_NUMERO_DIPENDENTI);
        for (int j = 0; j < numero; ++j) {
            const int lavoratore = labor::svc2::fnGestDipW32(2, j, lista.c_str());
            char codiceFiscale[LUNGHEZZA_CODICE_FISCALE];
            if (fnCodiceFiscaleDipendenteLav(stampa + STP_OPZIONI, lavoratore, codiceFiscale) != 0)
                return -1;
            risultato += fnStampaCF03Dipendenti(stampa, recordAzienda, codiceFiscale);
        }
    } else {
        risultato = fnStampaCF03Dipendenti(stampa, recordAzienda, nullptr);
    }
    if (risultato != 0) {
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA);
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
    return risultato;
}

}  // namespace kal::filing
