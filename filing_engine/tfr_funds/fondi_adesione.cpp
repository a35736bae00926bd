#include "filing_engine/tfr_funds/fondi_adesione.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditfon.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
namespace df = pds::ditfon;

constexpr int LUNGHEZZA_CODICE = 4;
// The position reader fills up to a 2048-byte record.
constexpr int LUNGHEZZA_BUFFER_POSIZIONE = 2048;
// The item code of the workers outside any fund, declared only for category '7'.
constexpr const char* VOCE_SENZA_FONDO = "Z000";
constexpr char CATEGORIA_SENZA_FONDO = '7';

// Fund table "/usr/pag/base/ditfon": the company's funds with their joining and leaving items.
constexpr const char* TABELLA_FONDI = "/usr/pag/base/ditfon";
constexpr int DF_LUNGHEZZA_MINIMA = 21;

bool codiceBianco(const char* codice) {
    for (int k = 0; k < LUNGHEZZA_CODICE; ++k)
        if (codice[k] != ' ' && codice[k] != '\0') return false;
    return true;
}

bool dataNelPeriodo(const char* campo, int anno, int mese) {
    const int32_t numero = core::caricaInt32(campo);
    if (numero == 0) return false;
    const core::DataCivile d = core::dataDaNumero(numero);
    return d.anno == anno && d.mese == mese;
}

// One item of the company declaration record: the code with its kind and number of workers.
void posta(const char* parametri, const char* denuncia, const char* codice, char tipo,
           int lavoratori) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    std::memset(voce.RecordCodice, ' ', sizeof voce.RecordCodice);
    std::memset(voce.RecordArchivio, ' ', sizeof voce.RecordArchivio);
    sbInizializzaVoceDM10(&voce, parametri, denuncia);
    std::memcpy(voce.Codice, codice, LUNGHEZZA_CODICE);
    voce.Qualificatore = tipo;
    voce.NumeroLavoratori = static_cast<int16_t>(lavoratori);
    fnPostaVoceDM10(&voce);
}

// The employee's position carries the code of the declaration's position.
bool dellaPosizione(int azienda, const char* dipendente, const char* posizione) {
    if (fnHaPosizioneINPSDipendente(dipendente) == 0) return false;
    std::vector<char> inps(LUNGHEZZA_BUFFER_POSIZIONE, '\0');
    if (fnLeggiPosizioneINPS_Dipendente(azienda, dipendente, inps.data()) <= 0) return false;
    return std::memcmp(pds::posto(inps.data(), pds::inps::IN_CODICE), posizione,
                       static_cast<std::size_t>(pds::inps::IN_CODICE.lunghezza)) == 0;
}

}  // namespace

void sbAzzeraTabellaFondi(TabellaFondi* tabella) {
    for (TabellaFondi::Fondo& f : tabella->fondi) {
        std::memset(f.codice, ' ', LUNGHEZZA_CODICE);
        f.lavoratori = 0;
    }
}

void sbContaCodiceFondo(TabellaFondi* tabella, const char* codice) {
    if (codiceBianco(codice)) return;
    for (TabellaFondi::Fondo& f : tabella->fondi) {
        if (std::memcmp(f.codice, codice, LUNGHEZZA_CODICE) == 0) {
            ++f.lavoratori;
            return;
        }
        if (codiceBianco(f.codice)) {
            std::memcpy(f.codice, codice, LUNGHEZZA_CODICE);
            f.lavoratori = 1;
            return;
        }
    }
}

int fnNumeroDipendentiFondo(const TabellaFondi* tabella, const char* codice) {
    if (codiceBianco(codice)) return 0;
    for (const TabellaFondi::Fondo& f : tabella->fondi)
        if (std::memcmp(f.codice, codice, LUNGHEZZA_CODICE) == 0) return f.lavoratori;
    return 0;
}

void sbContaDipendentiFondi(const char* parametri, const char* denuncia, TabellaFondi* tabella) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dipendenti(percorso, 'r', 'm');
    if (!dipendenti) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dipendenti.errore(), percorso);
        return;
    }
    if (dipendenti.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0 ||
        dipendenti.lunghezzaRecord() < dp::tracciato.lunghezza)
        return;
    std::vector<char> record(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
    char* r = record.data();
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r, dp::DIP_ANNO, anno);
    std::memset(pds::posto(r, dp::DIP_CODICE_LAVORATORE), ' ', dp::DIP_CODICE_LAVORATORE.lunghezza);
    const char* posizione = pds::posto(denuncia, pds::mtele::MT_POSIZIONE);
    // A person with several employee records of the year is one worker of his fund item.
    std::string ultimoPostato;
    for (int rc = dipendenti.leggiDaChiave(record);
         rc == 0 && pds::lettera(r, dp::DIP_TIPO) == 'A' && pds::intero(r, dp::DIP_ANNO) == anno;
         rc = dipendenti.leggiSuccessivo(record)) {
        if (!dellaPosizione(azienda, r, posizione)) continue;
        sbContaCodiceFondo(tabella, pds::posto(r, dp::DIP_FONDO));
        const char* voce = pds::posto(r, dp::DIP_VOCE_FONDO);
        if (codiceBianco(voce)) continue;
        if (std::memcmp(voce, VOCE_SENZA_FONDO, LUNGHEZZA_CODICE) == 0 &&
            *pds::posto(r, dp::DIP_CLASSE_LAVORATORE) != CATEGORIA_SENZA_FONDO)
            continue;
        const std::string lavoratore(pds::posto(r, dp::DIP_CODICE_LAVORATORE),
                                     dp::DIP_CODICE_LAVORATORE.lunghezza);
        if (lavoratore == ultimoPostato) continue;
        posta(parametri, denuncia, voce, ' ', 1);
        ultimoPostato = lavoratore;
    }
}

void sbVociAdesioneRecessoFondi(const char* parametri, const char* denuncia,
                                const char* /*azienda*/, const TabellaFondi* tabella) {
    const int codiceAzienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    isam::ArchivioAperto fondi(TABELLA_FONDI, 'r', 'm');
    if (!fondi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", fondi.errore(), TABELLA_FONDI);
        return;
    }
    if (fondi.lunghezzaRecord() < DF_LUNGHEZZA_MINIMA) return;
    std::vector<char> record(static_cast<std::size_t>(fondi.lunghezzaRecord()), '\0');
    char* r = record.data();
    *pds::posto(r, df::DF_TIPO) = 'A';
    pds::setIntero(r, df::DF_DITTA, codiceAzienda);
    pds::setIntero(r, df::DF_NUMERO, 0);
    for (int rc = fondi.leggiDaChiave(record); rc == 0 && *pds::posto(r, df::DF_TIPO) == 'A' &&
                                               pds::intero(r, df::DF_DITTA) == codiceAzienda;
         rc = fondi.leggiSuccessivo(record)) {
        if (dataNelPeriodo(pds::posto(r, df::DF_DATA_ADESIONE), anno, mese)) {
            const int lavoratori =
                fnNumeroDipendentiFondo(tabella, pds::posto(r, df::DF_VOCE_ADESIONE));
            if (lavoratori > 0)
                posta(parametri, denuncia, pds::posto(r, df::DF_VOCE_ADESIONE), 'A', lavoratori);
        }
        if (dataNelPeriodo(pds::posto(r, df::DF_DATA_RECESSO), anno, mese))
            posta(parametri, denuncia, pds::posto(r, df::DF_VOCE_RECESSO), 'R', 0);
    }
}

}  // namespace kal::filing
