#include "filing_desk/jobs/c_vista_recupero.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "filing_desk/core/archivio_temporaneo.hpp"
#include "filing_desk/core/voce_vista_statica.hpp"
#include "platform/descriptors/home/codici_recupero.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/identificativo_univoco.hpp"
#include "platform/os/cartella_privata.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

namespace cr = pds::codici_recupero;

constexpr int ULTIMO_CODICE_NUMERICO = 57;
constexpr char ULTIMO_CODICE_LETTERA = 'Y';
constexpr const char* VISTA_PREDEFINITA = "pagrecv1";
constexpr const char* TITOLO_LISTA = "Codici recupero contributi per sgravi";
constexpr int MODO_LETTURA = 1, BLOCCO_LETTURA = 1;
constexpr int MODO_SCRITTURA = 3, BLOCCO_SCRITTURA = 2;
constexpr int SALVA_NUOVO = 2;
constexpr int GENERE_INTESTAZIONE = 0, GENERE_CODICE = 1;
constexpr const char* ESTENSIONI[] = {".dat", ".dat-wal", ".dat-shm", ".idx"};

// The descriptions known for the codes; the table's other codes carry none here.
struct DescrizioneCodice {
    const char* codice;
    const char* descrizione;
};
constexpr DescrizioneCodice DESCRIZIONI[] = {
    {"1", "Trasformazione CFL lett. B"},
    {"2", "Legge 247/2007"},
    {"3",
     "Esonero contributivo soglia mensile articolo unico, commi 118 e seguenti, della legge 23 "
     "dicembre 2014, n. 190\r\n(Circ. n. 178/2015)"},
    {"14",
     "Articolo 222, comma 2, D.L 19 maggio 2020 n.34, convertito dalla legge 17 luglio 2020, "
     "n.77, modificato dall'articolo\r\n58-quater del decreto-legge del 14 agosto 2020, n.104 "
     "introdotto dalla legge di conversione 13 ottobre 2020, n.126\r\n(Circ. n. 57/2021)"},
    {"28",
     "Esonero dal versamento dei contributi previdenziali a carico delle lavoratrici madri "
     "dipendenti del settore privato, a decorrere dalla data\r\ndel rientro nel posto di lavoro "
     "dopo la fruizione del congedo di maternit\xE0 Articolo 1, comma 137, della legge 30 "
     "dicembre 2021, n. 234.\r\nCircolare n. 102/2022"},
    {"52",
     "Esonero per incentivo al posticipo del pensionamento articolo 1, comma 286, della legge n. "
     "197 del 2022 in presenza di esoneri per articolo 1, comma 281, della legge 29 dicembre "
     "2022, n. 197 e articolo 39 comma 1, del decreto-legge 4 maggio 2023, n. 48. Circolare n. "
     "82/2023"},
    {"57",
     "Emolumento di cui all'articolo 1, comma 609, secondo periodo, della legge 30 dicembre 2021 "
     "- D.L. 18 ottobre 2023, n. 145, art.3"},
    {"A",
     "Esonero contributivo articolo 1, commi 100 e seguenti, della Legge 27 dicembre 2017, n. 205 "
     "- Giovani.\r\n(Circ. n. 40/2018)"},
};

std::string voce(const std::string& codice) {
    for (const DescrizioneCodice& d : DESCRIZIONI)
        if (codice == d.codice) return codice + "|" + d.descrizione;
    return codice + "|";
}

// The description on one line: each CR LF becomes one blank.
std::string suUnaRiga(const std::string& testo) {
    std::string riga;
    riga.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') {
            riga.push_back(' ');
            ++i;
        } else {
            riga.push_back(testo[i]);
        }
    }
    return riga;
}

std::string rifilaDestra(std::string testo) {
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\0'))
        testo.pop_back();
    return testo;
}

bool esiste(const std::string& percorso) {
    std::error_code e;
    return std::filesystem::exists(env::percorsoReale(percorso), e);
}

// Clears the busy flag of the pick lists on every way out.
class Occupato {
  public:
    explicit Occupato(bool& flag) : flag_(flag) { flag_ = true; }
    ~Occupato() { flag_ = false; }
    Occupato(const Occupato&) = delete;
    Occupato& operator=(const Occupato&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void sbCaricaCodiciRecupero(std::vector<std::string>& codici) {
    for (int n = 1; n <= ULTIMO_CODICE_NUMERICO; ++n)
        codici.push_back(voce(std::to_string(n)));
    for (char c = 'A'; c <= ULTIMO_CODICE_LETTERA; ++c)
        codici.push_back(voce(std::string(1, c)));
}

void sbSvuotaCodiciRecupero(std::vector<std::string>* codici) {
    if (codici != nullptr) codici->clear();
}

cVistaRecupero::cVistaRecupero() {
    sbCaricaCodiciRecupero(codici_);
    char guid[labor::svc5::LUNGHEZZA_GUID + 1] = {};
    const std::string cartella = os::fnCartellaTemporaneaPrivata();
    if (cartella.empty() || labor::svc5::Create_Guid_W32(guid) != 0 || guid[0] == '\0') return;
    std::string nome(guid);
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    percorso_ = cartella + "/" + nome;
    toolbox::AISArchivio archivio;
    archivio.DefinisciChiave(
        false,
        {{static_cast<int>(cr::REC_TR.offset), 0, static_cast<int>(cr::REC_TR.lunghezza)},
         {static_cast<int>(cr::REC_COD.offset), 0, static_cast<int>(cr::REC_COD.lunghezza)}});
    archivio.Costruisci(percorso_, cr::tracciato.lunghezza, true);
    archivio.Chiudi();
    if (!archivio.OpenTable(percorso_, MODO_SCRITTURA, BLOCCO_SCRITTURA)) return;
    toolbox::AISRecord record(cr::tracciato);
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (const std::string& testo : codici_) {
        const auto barra = testo.find('|');
        record.Svuota();
        record.Campo(cr::REC_TR.nome)->ImpostaValore("A");
        record.Campo(cr::REC_COD.nome)->ImpostaValore(testo.substr(0, barra));
        record.Campo(cr::REC_DESC.nome)
            ->ImpostaValore(suUnaRiga(testo.substr(barra + 1)).substr(0, cr::REC_DESC.lunghezza));
        record.Save(SALVA_NUOVO);
    }
    archivio.Chiudi();
}

cVistaRecupero::~cVistaRecupero() {
    if (!percorso_.empty()) fnCancellaFileArchivio(percorso_);
    sbSvuotaCodiciRecupero(&codici_);
}

bool cVistaRecupero::ValidazioneValore(const std::string& Valore, std::string* sDescrizione) {
    // A code has one or two characters: a longer value is none of them.
    if (percorso_.empty() || Valore.empty() ||
        Valore.size() > static_cast<std::size_t>(cr::REC_COD.lunghezza))
        return false;
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorso_, MODO_LETTURA, BLOCCO_LETTURA)) return false;
    toolbox::AISRecord record(cr::tracciato);
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    record.Campo(cr::REC_TR.nome)->ImpostaValore("A");
    record.Campo(cr::REC_COD.nome)->ImpostaValore(Valore);
    const bool trovato = record.Refresh() == 0;
    if (trovato && sDescrizione != nullptr)
        *sDescrizione = rifilaDestra(record.Campo(cr::REC_DESC.nome)->Valore());
    archivio.Chiudi();
    return trovato;
}

int cVistaRecupero::ShowVistaExt(const std::string& sNomeVista, std::string& szBuffer) {
    if (occupato_) return 0;
    const Occupato occupato(occupato_);
    ui::VistaTabella vista;
    std::string chiave = szBuffer;
    const int esito = vista.Mostra(sNomeVista.empty() ? VISTA_PREDEFINITA : sNomeVista, percorso_,
                                   chiave, "", -1);
    if (esito == 0) szBuffer = chiave;
    return esito;
}

bool cVistaRecupero::ShowVistaStatica(std::string& sCodice, std::string& sDescrizione) {
    if (occupato_) return false;
    const Occupato occupato(occupato_);
    ui::VistaStatica lista;
    lista.ImpostaTitolo(TITOLO_LISTA);
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", GENERE_INTESTAZIONE, opzione);
    for (const std::string& testo : codici_) {
        int numero = 0;
        sbAggiungiVoceVistaStatica(&lista, testo, GENERE_CODICE, numero);
    }
    int nessuno = 0;
    sbAggiungiVoceVistaStatica(nullptr, "", GENERE_CODICE, nessuno);
    return lista.Mostra(sCodice, sDescrizione);
}

bool cVistaRecupero::RenameArc(const std::string& sNewArcName) {
    if (percorso_.empty() || !esiste(percorso_ + ".dat") || !esiste(percorso_ + ".idx"))
        return false;
    const std::string nuovo =
        std::filesystem::path(percorso_).parent_path().string() + "/" + sNewArcName;
    // Renaming to its own name would first delete the archive itself.
    if (nuovo == percorso_) return true;
    fnCancellaFileArchivio(nuovo);
    isam::rilasciaArchivio(percorso_.c_str());
    for (const char* estensione : ESTENSIONI) {
        if (!esiste(percorso_ + estensione)) continue;
        std::filesystem::rename(env::percorsoReale(percorso_ + estensione),
                                env::percorsoReale(nuovo + estensione));
    }
    percorso_ = nuovo;
    return true;
}

bool fnValidaCodiceRecupero(const std::string& codice, std::string& descrizione) {
    cVistaRecupero vista;
    std::string trovata;
    const bool valido = vista.ValidazioneValore(codice, &trovata);
    if (valido) descrizione = trovata;
    return valido;
}

}  // namespace kal::desk
