#include "filing_engine/declarants/stampa_dmag_virtuale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/anagra.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_dmag.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace lv = pds::lavdip;
namespace an = pds::anagra;

namespace ex = pds::exdmag;
namespace ev = pds::dmag_evf;
namespace mt = pds::mtele;
namespace sd = pds::stampa_dmag;
namespace par = pds::parametri;
namespace ld = pds::lavditte;
namespace sp = pds::stampa_parametri;

constexpr const char* TESTO_OTD = "- OTD (Operaio tempo determinato)  ";
constexpr const char* TESTO_OTI = "- OTI (Operaio tempo indeterminato)";

// A field copied into the print record: from the source record's field, as many bytes as the
// source field holds.
struct Copia {
    const pds::Campo* a;
    const pds::Campo* da;
};
// Registry data copied into the print record.
constexpr Copia campiRegistro[] = {
    {&sd::SD_COMUNE_NASCITA, &an::AN_221}, {&sd::SD_SESSO, &an::AN_225},
    {&sd::SD_LUOGO_NASCITA, &an::AN_189},  {&sd::SD_PROVINCIA_NASCITA, &an::AN_219},
    {&sd::SD_INDIRIZZO, &an::AN_91},       {&sd::SD_RESIDENZA, &an::AN_123},
    {&sd::SD_PROVINCIA, &an::AN_121},      {&sd::SD_CAP, &an::AN_86},
};

constexpr const char* ANAGRA = "/usr/base/anagra";
constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";

char* areaTesto(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
const char* opzioni(const char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}
int aziendaOpzioni(const char* stampa) {
    return pds::intero(opzioni(stampa), par::PAR_AZIENDA);
}

void copia(char* area, const Copia& c, const char* origine) {
    std::memcpy(pds::posto(area, *c.a), pds::posto(origine, *c.da), c.da->lunghezza);
}

bool posizioneVuota(std::string_view posizione) {
    for (char c : posizione)
        if (c != ' ' && c != '\0') return false;
    return true;
}

// Opens an archive of the company's declaration folder read-only, showing a failure.
bool apriMostrando(isam::ArchivioAperto& archivio, const std::string& percorso) {
    if (archivio) return true;
    mostraErroreArchivio(FORMATO_APERTURA, archivio.errore(), percorso);
    return false;
}

}  // namespace

void sbImpostaTestataDmagVirtuale(char* stampa, const char* recordAzienda) {
    char* area = areaTesto(stampa);
    const char* o = opzioni(stampa);
    copia(area, {&sd::SD_ANNO, &par::PAR_ANNO}, o);
    copia(area, {&sd::SD_MESE, &par::PAR_MESE}, o);
    copia(area, {&sd::SD_ULTIMO_MESE, &par::PAR_ULTIMO_MESE}, o);
    copia(area, {&sd::SD_CODICE_AZIENDA, &ld::LD_CODICE_FISCALE}, recordAzienda);
    copia(area, {&sd::SD_NOME_AZIENDA, &ld::LD_RAGIONE_SOCIALE}, recordAzienda);
    copia(area, {&sd::SD_NOME_AZIENDA_2, &ld::LD_RAGIONE_SOCIALE_2}, recordAzienda);
    copia(area, {&sd::SD_POSIZIONE, &par::PAR_FILTRO_POSIZIONE}, o);
    std::memcpy(pds::posto(area, sd::SD_CODICE_STAMPA), pds::posto(stampa, sp::SP_CODICE_LAVORO),
                sd::SD_CODICE_STAMPA.lunghezza);
}

int fnLeggiAnagraficaPersona(char* area) {
    isam::ArchivioAperto registro(ANAGRA, 'r', 'm');
    if (!registro) return 0;
    std::vector<char> persona(static_cast<std::size_t>(registro.lunghezzaRecord()), ' ');
    std::memcpy(pds::posto(persona.data(), an::AN_CODICE), pds::posto(area, sd::SD_LAVORATORE),
                an::AN_CODICE.lunghezza);
    if (registro.leggiEsatto(persona) != 0) return 0;
    pds::setTesto(area, sd::SD_INDIRIZZO, "");
    for (const Copia& c : campiRegistro)
        copia(area, c, persona.data());
    return 1;
}

void sbImpostaDipendenteDmagVirtuale(char* stampa, const char* /*lavdip*/, const char* recordMC) {
    char* area = areaTesto(stampa);
    copia(area, {&sd::SD_LAVORATORE, &mt::MT_LAVORATORE}, recordMC);
    copia(area, {&sd::SD_COGNOME, &mt::MT_COGNOME}, recordMC);
    copia(area, {&sd::SD_NOME, &mt::MT_NOME}, recordMC);
    fnLeggiAnagraficaPersona(area);
    const char tipo = *pds::posto(recordMC, mt::DMAGD_TIPMAN);
    *pds::posto(area, sd::SD_TIPO_MANODOPERA) = tipo;
    copia(area, {&sd::SD_ACCANTONAMENTO_2, &mt::DMAGD_ACCANTONAMENTO_2}, recordMC);
    copia(area, {&sd::SD_ACCANTONAMENTO_1, &mt::DMAGD_ACCANTONAMENTO_1}, recordMC);
    // Another labour type has no text: the previous worker's must not stay.
    const char* testo = tipo == '1' ? TESTO_OTD : tipo == '2' ? TESTO_OTI : "";
    pds::setTesto(area, sd::SD_TESTO_MANODOPERA, testo);
}

void sbImpostaElementoDmagVirtuale(char* stampa, const char* riga) {
    char* area = areaTesto(stampa);
    static constexpr Copia campi[] = {
        {&sd::SD_MESE_ELEMENTO, &ex::EXD_MESE},
        {&sd::SD_ZONA, &ex::DMAGR_ZONAT},
        {&sd::SD_CONTRATTO, &ex::DMAGR_TIPCONTRC},
        {&sd::SD_CATEGORIA, &ex::DMAGR_CATE},
        {&sd::SD_AREA, &ex::DMAGR_AREA},
        {&sd::SD_LIVELLO, &ex::DMAGR_LIV},
        {&sd::SD_TIPO_RETRIBUZIONE, &ex::EXD_LETTERA},
        {&sd::SD_GIORNI, &ex::DMAGR_GIORNI},
        {&sd::SD_RETRIBUZIONE, &ex::DMAGR_RETRIB},
        {&sd::SD_ISTAT, &ex::DMAGR_ISTAT},
        {&sd::SD_ASSUNZIONE, &ex::DMAGR_DASS},
        {&sd::SD_CESSAZIONE, &ex::DMAGR_DADALIC},
        {&sd::SD_DIMISSIONI, &ex::DMAGR_DIMISS},
        {&sd::SD_PART_TIME, &ex::DMAGR_PARTTIME},
        {&sd::SD_ORE_INTERE, &ex::DMAGR_ORE_INTERE},
        {&sd::SD_FLAG_78, &ex::DMAGR_FLAG_DIP_1874},
        {&sd::SD_FLAG_79, &ex::DMAGR_FLAG_DIP_1948},
        {&sd::SD_RETRIBUZIONE_TEORICA, &ex::DMAGR_RETEGI12},
    };
    for (const Copia& c : campi)
        copia(area, c, riga);
}

int fnLeggiPrimoEventoElemento(int azienda, const char* riga, char* evento) {
    const std::string percorso = percorsoArchivioLav(azienda, "dmag_evf");
    isam::ArchivioAperto eventi(percorso, 'r', 'm');
    if (!apriMostrando(eventi, percorso)) return 0;
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    for (const auto& [campoEvento, campoRiga] : ev::CHIAVE_EVENTO_ELEMENTO)
        std::memcpy(pds::posto(r.data(), *campoEvento), pds::posto(riga, *campoRiga),
                    campoRiga->lunghezza);
    pds::setIntero(r.data(), ev::EVF_PROGRESSIVO_3, 0);
    if (eventi.leggiDaChiave(r) != 0) return 0;
    for (const auto& [campoEvento, campoRiga] : ev::CHIAVE_EVENTO_ELEMENTO)
        if (pds::testo(r.data(), *campoEvento) != pds::testo(riga, *campoRiga)) return 0;
    std::memcpy(evento, r.data(),
                std::min<std::size_t>(r.size(), static_cast<std::size_t>(ev::tracciato.lunghezza)));
    return 1;
}

int fnEsisteRecordMC(int azienda, char* record, const char* riga) {
    const std::string percorso = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(percorso, 'r', 'm');
    if (!apriMostrando(mtele, percorso)) return 1;
    std::vector<char> r(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), mt::MT_TIPO, "MC");
    pds::setIntero(r.data(), mt::MT_MESE, pds::intero(riga, ex::EXD_MESE));
    pds::setIntero(r.data(), mt::MT_ANNO, pds::intero(riga, ex::EXD_ANNO));
    std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), pds::posto(riga, ex::EXD_POSIZIONE),
                mt::MT_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r.data(), mt::MT_LAVORATORE), pds::posto(riga, ex::EXD_LAVORATORE),
                mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, pds::intero(riga, ex::EXD_PROGRESSIVO));
    if (mtele.leggiEsatto(r) != 0) return 1;
    std::memcpy(
        record, r.data(),
        std::min<std::size_t>(r.size(), static_cast<std::size_t>(mt::tracciatoM.lunghezza)));
    return 0;
}

int fnStampaDmagVirtualeDipendente(char* stampa, const char* recordAzienda, const char* lavdip) {
    fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE, true);
    const int azienda = aziendaOpzioni(stampa);
    const std::string percorso = percorsoArchivioLav(azienda, "exdmag");
    isam::ArchivioAperto elementi(percorso, 'r', 'm');
    if (!apriMostrando(elementi, percorso)) return 0;

    const char* o = opzioni(stampa);
    const int anno = pds::intero(o, par::PAR_ANNO);
    const int primoMese = pds::intero(o, par::PAR_MESE);
    const int ultimoMese = pds::intero(o, par::PAR_ULTIMO_MESE);
    const std::string_view filtro = pds::testo(o, par::PAR_FILTRO_POSIZIONE);
    const bool filtrato = !posizioneVuota(filtro);
    const std::string_view lavoratore = pds::testo(lavdip, lv::LV_CODICE_LAVORATORE);

    std::vector<char> riga(static_cast<std::size_t>(elementi.lunghezzaRecord()), '\0');
    pds::setIntero(riga.data(), ex::EXD_ANNO, anno);
    pds::setIntero(riga.data(), ex::EXD_MESE, 0);
    pds::setTesto(riga.data(), ex::EXD_POSIZIONE, filtrato ? filtro : std::string_view(""));
    pds::setTesto(riga.data(), ex::EXD_LAVORATORE, lavoratore);
    pds::setIntero(riga.data(), ex::EXD_PROGRESSIVO, 0);
    pds::setIntero(riga.data(), ex::EXD_PROGRESSIVO_2, 0);

    const uint32_t finestra = static_cast<uint32_t>(pds::intero(stampa, sp::SP_FINESTRA));
    std::vector<char> mc(static_cast<std::size_t>(mt::tracciatoM.lunghezza)),
        evento(static_cast<std::size_t>(ev::tracciato.lunghezza));
    bool testataInviata = false, dipendenteIniziato = false;
    int stampati = 0;
    // The rows are in month order within the year: a worker's rows of one position are spread
    // over the months among other workers' and positions' rows, so rows of others are passed
    // over rather than ending the walk, or the later months would be lost.
    for (int rc = elementi.leggiDaChiave(riga); rc == 0; rc = elementi.leggiSuccessivo(riga)) {
        if (pds::intero(riga.data(), ex::EXD_ANNO) != anno) break;
        if (filtrato && pds::testo(riga.data(), ex::EXD_POSIZIONE) != filtro) continue;
        if (pds::testo(riga.data(), ex::EXD_LAVORATORE) != lavoratore) continue;
        const int mese = pds::intero(riga.data(), ex::EXD_MESE);
        if (mese < primoMese || mese > ultimoMese) continue;

        char testo[96];
        std::snprintf(testo, sizeof testo, " |Dipendente [%-25.25s]|           [%-25.25s]|",
                      pds::posto(lavdip, lv::LV_COGNOME), pds::posto(lavdip, lv::LV_NOME));
        sbMostraProgresso(finestra, testo);
        if (!testataInviata) {
            sbImpostaTestataDmagVirtuale(stampa, recordAzienda);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE);
            fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
            testataInviata = true;
        }
        if (!dipendenteIniziato) {
            if (fnEsisteRecordMC(azienda, mc.data(), riga.data()) != 0) break;
            sbImpostaDipendenteDmagVirtuale(stampa, lavdip, mc.data());
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE);
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, 1);
            dipendenteIniziato = true;
        }
        sbImpostaElementoDmagVirtuale(stampa, riga.data());
        char* area = areaTesto(stampa);
        if (fnLeggiPrimoEventoElemento(azienda, riga.data(), evento.data()) == 1) {
            copia(area, {&sd::SD_EVENTO_DAL, &ev::EVF_DAT_DAL}, evento.data());
            copia(area, {&sd::SD_EVENTO_AL, &ev::EVF_DAT_AL}, evento.data());
            copia(area, {&sd::SD_EVENTO_RETRIBUZIONE_PERSA, &ev::EVF_RETRPERSGG}, evento.data());
        } else {
            pds::setData(area, sd::SD_EVENTO_DAL, 0);
            pds::setData(area, sd::SD_EVENTO_AL, 0);
            pds::setDec(area, sd::SD_EVENTO_RETRIBUZIONE_PERSA, core::Dec{});
        }
        fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE);
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, 2);
        ++stampati;
    }
    return stampati;
}

int fnStampaDmagVirtualeAzienda(char* stampa, const char* recordAzienda) {
    isam::ArchivioAperto registro(percorsoArchivioLav(aziendaOpzioni(stampa), "lavdip"), 'r', 'm');
    if (!registro) return 0;
    if (registro.selezionaChiave(lv::CHIAVE_LAVORATORE) != 0) return 0;
    std::vector<char> lavdip(static_cast<std::size_t>(registro.lunghezzaRecord()), '\0');
    pds::setTesto(lavdip.data(), lv::LV_TIPO, "A");
    pds::setIntero(lavdip.data(), lv::LV_ANNO, 0);
    pds::setIntero(lavdip.data(), lv::LV_NUMERO, 0);
    pds::setTesto(lavdip.data(), lv::LV_CODICE_LAVORATORE, "");
    int stampati = 0;
    for (int rc = registro.leggiDaChiave(lavdip);
         rc == 0 && pds::inizia(lavdip.data(), lv::LV_TIPO, "A");
         rc = registro.leggiSuccessivo(lavdip))
        stampati += fnStampaDmagVirtualeDipendente(stampa, recordAzienda, lavdip.data());
    return stampati;
}

}  // namespace kal::filing
