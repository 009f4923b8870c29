// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/CommandLineHelp.h"

namespace {

// Shared by both programs, so its wording cannot differ between them. Copying an OptionHelp copies
// three pointers, here to string literals that last as long as the process; a pointer into a
// temporary string would dangle. Descriptions hold Polish letters and are read with
// QString::fromUtf8, while the name is compared and declared as Latin-1, so it has to stay plain
// ASCII.
const OptionHelp kHomeOption{
    "home", "DIR",
    "katalog programu: wzorzec dziennika quorvel.csv, ustawienia, pomoc i lista błędów "
    "bledy.txt"};
// nullptr in the value slot makes this a switch. programOptionsSynopsis leaves switches out of the
// usage line, so programHelpText spells out --help and --version there itself; a rename here needs
// the same change there. The --help of a command is a separate entry among makeCliHelp's common
// options, with its own text.
const OptionHelp kHelpOption{"help", nullptr, "wypisuje tę pomoc i kończy pracę"};
// Belongs to the options before the command and not to the common ones, so findCommandOption finds
// no "version" for a command.
const OptionHelp kVersionOption{"version", nullptr, "wypisuje wersję programu i kończy pracę"};
// Used by print. The call options of report and spots are written out in their own lists with
// other texts: a call put in the report, and a required login for the cluster. The equal names do
// not clash, since findCommandOption searches the list of one command at a time.
const OptionHelp kCallOption{"call", "CALL",
                             "znak stacji wpisany na wydruku (domyślnie pusty, wielkie litery)"};

// Taken by import, verify and fetch, which save into an existing log. The new command has its own
// force entry, where the switch means replacing an existing file, so this text would describe it
// wrongly.
const OptionHelp kForceOption{"force", nullptr,
                              "zapisuje dziennik także w pliku, który nie był dziennikiem"};

// The options that choose how an ADIF file's contacts are read: import and chase.
const OptionHelp kConfirmedByOption{
    "confirmed-by", "LIST",
    "które potwierdzenia się liczą: lista rozdzielona przecinkami z wartości qsl (karta QSL), "
    "lotw, eqsl (domyślnie qsl)"};
// Goes together with kCtyOption in import, chase and fetch: this switch asks for the lookup, the
// other names the prefix file it reads.
const OptionHelp kCallLookupOption{
    "call-lookup", nullptr,
    "podmiot DXCC i strefa CQ ze znaku wywoławczego, gdy rekord ich nie ma"};
// spots and decodes carry a cty option of their own without the reference to --call-lookup, a
// switch those two commands do not have. A change of the default file has to be made in all three
// texts.
const OptionHelp kCtyOption{"cty", "FILE",
                            "plik prefiksów cty.csv dla --call-lookup (domyślnie kopia w "
                            "katalogu programu albo plik pakietu hamradio-files)"};

// Closing paragraph of import, verify and fetch. chase, spots and decodes say in their details
// that they take no lock, so this text would contradict them. Each literal but the last ends in a
// space because adjacent literals are joined as they stand; without it two words would run
// together.
const char* const kWriterNotes =
    "Polecenie zakłada blokadę LOG.lock obok dziennika (dziennik otwarty w innym programie "
    "nie zostanie zapisany), przed zmianą zostawia kopię LOG.bak, a dziennika, w którym nic "
    "się nie zmieniło, nie zapisuje.";

// First FILES paragraph of both programs. The directories are only named here, not computed, so
// the text has to be changed by hand when they change.
const char* const kHomeFiles =
    "Bez opcji --home katalogiem programu jest katalog pliku wykonywalnego, gdy leży w nim "
    "wzorzec quorvel.csv; w przeciwnym razie wzorzec, pomoc i przykłady są w "
    "share/quorvel obok katalogu bin, ustawienia w ~/.config/quorvel, a lista błędów "
    "bledy.txt w ~/.local/share/quorvel.";

// The desktop program has no commands, so its common options and its commands are both empty
// lists. programHelpText then leaves out the command section and the closing hint about COMMAND
// --help, and findCommandHelp returns nullptr for any name.
ProgramHelp makeDesktopHelp() {
    // Values fill ProgramHelp by position, in the order its fields are declared. Several
    // neighbours share a type, so two swapped entries would still compile and be printed under the
    // wrong heading. The two empty braces keep the places of commonOptions and commands; a new
    // field in the struct needs its value at the same position here and in makeCliHelp.
    return {
        "quorvel",
        "punktacja zawodów DX: podmioty DXCC i strefy CQ na pięciu pasmach",
        "Quorvel prowadzi punktację zawodów DX: na pasmach 80, 40, 20, 15 i 10 m zapisuje "
        "zaliczone podmioty DXCC i strefy CQ ze znakami stacji i liczy wynik, 15 punktów za "
        "strefę i 1 punkt za podmiot na każdym paśmie. Tworzy raport do weryfikacji, importuje "
        "potwierdzone łączności z plików ADIF i drukuje zestawienia. Bez argumentu otwiera "
        "ostatnio używany dziennik.",
        "[LOG]",
        {{"LOG", "dziennik do otwarcia zamiast ostatnio używanego"}},
        {kHomeOption, kHelpOption, kVersionOption},
        {},
        {},
        {"0: program zakończył pracę normalnie.",
         "1: brak wzorca dziennika quorvel.csv lub błąd uruchomienia."},
        {kHomeFiles,
         "Dzienniki są plikami tekstowymi w kodowaniu Windows-1250 z końcami wierszy CR LF."},
        {"quorvel-cli(1)"},
    };
}

// A new command is a new entry in this list: findCommandHelp and programHelpText both walk it, and
// its order is the order in which --help prints the commands. The common options json and help are
// added to each command when its synopsis, its help or an option lookup needs them, so they are
// not repeated in the commands' lists. A command's details appear in its own help, not in the
// program's.
ProgramHelp makeCliHelp() {
    // Commands are filled by position too: name, arguments, summary, options, details. Empty
    // braces keep a place, as for the options of convert. In a list of paragraphs a comma starts a
    // new one, and a forgotten comma joins two texts without an error. Argument names are printed
    // as written, so the synopsis of fetch begins "fetch lotw|eqsl LOG". Value names such as
    // all|unverified|verified are only shown: Qt's parser does not check a value against them.
    return {
        "quorvel-cli",
        "punktacja zawodów DX z wiersza poleceń",
        "quorvel-cli wykonuje polecenia programu Quorvel bez okien, na tym samym kodzie co "
        "program okienkowy: wczytuje i zapisuje dzienniki tak samo, w tych samych formatach.",
        "COMMAND [ARGS]",
        {{"COMMAND", "polecenie, opisane niżej"}, {"ARGS", "argumenty i opcje polecenia"}},
        {kHomeOption, kHelpOption, kVersionOption},
        {{"json", nullptr,
          "wynik jako obiekt JSON na standardowym wyjściu, także przy błędzie: "
          "{\"error\": ..., \"exit\": N}"},
         {"help", nullptr, "wypisuje pomoc polecenia i kończy pracę"}},
        {
            {"new",
             {{"LOG", "plik nowego dziennika"}},
             "Zapisuje do pliku LOG nowy dziennik utworzony ze wzorca.",
             {{"force", nullptr, "zastępuje istniejący plik LOG (nigdy wzorca)"}},
             {"Istniejący plik LOG zostaje bez zmian, chyba że podano --force."}},
            {"score",
             {{"LOG", "plik dziennika"}},
             "Wypisuje punktację dziennika LOG: tabelę pasm, sumy i punkty zweryfikowane.",
             {{"filter", "all|unverified|verified",
               "które wpisy liczyć: wszystkie, niezweryfikowane albo zweryfikowane "
               "(domyślnie all)"}},
             {}},
            {"import",
             {{"LOG", "plik dziennika"}, {"ADIF", "plik ADIF z łącznościami"}},
             "Importuje potwierdzone łączności z pliku ADIF do dziennika LOG i zapisuje go.",
             {kConfirmedByOption,
              kCallLookupOption,
              kCtyOption,
              {"dry-run", nullptr, "tylko podsumowanie: nie zapisuje dziennika ani listy błędów"},
              kForceOption},
             {"Rekordy, których nie da się umieścić w dzienniku, są dopisywane do listy błędów "
              "bledy.txt w katalogu programu.",
              "Po imporcie podaje, ile rekordów przeczytano i potwierdzono, ile komórek i punktów "
              "dodano oraz ile dodałyby opcje, które nie są włączone.",
              kWriterNotes}},
            {"chase",
             {{"LOG", "plik dziennika"},
              {"ADIF", "plik ADIF ze wszystkimi łącznościami, potwierdzonymi i nie"}},
             "Wypisuje pola dziennika LOG, które łączności z pliku ADIF mogą wypełnić lub "
             "zamienić, z ich punktami.",
             {kConfirmedByOption, kCallLookupOption, kCtyOption},
             {"Gotowe: puste pole, które wypełniłaby potwierdzona łączność, tak jak zrobiłby to "
              "import. Do potwierdzenia: puste pole, dla którego plik ma tylko niepotwierdzone "
              "łączności; są wypisane z datą, godziną i emisją, żeby wiedzieć, kogo prosić o "
              "kartę. Do zamiany: pole ze znakiem jeszcze niezweryfikowanym, gdy plik ma "
              "potwierdzoną łączność z inną stacją dla tego pola (zweryfikowanych wpisów nigdy "
              "się nie zamienia).",
              "Pola są uporządkowane według punktów (15 za strefę, 1 za podmiot), pasma i "
              "nazwy. Polecenie niczego nie zapisuje: ani dziennika, ani listy błędów, i nie "
              "zakłada blokady dziennika."}},
            {"report",
             {{"LOG", "plik dziennika"}, {"OUT", "plik raportu; - oznacza standardowe wyjście"}},
             "Zapisuje do pliku OUT raport do weryfikacji dziennika LOG.",
             {{"call", "CALL", "znak stacji wpisany do raportu (domyślnie pusty)"},
              {"date", "TEXT", "data wpisana do raportu (domyślnie dzisiejsza)"}},
             {"Raport ma format pliku programu (Windows-1250, CR LF) także na standardowym "
              "wyjściu."}},
            {"verify",
             {{"LOG", "plik dziennika"}},
             "Oznacza wszystkie niezweryfikowane wpisy dziennika LOG jako zweryfikowane i "
             "zapisuje go.",
             {{"date", "TEXT",
               "znacznik weryfikacji, uzupełniany lub przycinany do 10 znaków (domyślnie "
               "dzisiejsza data)"},
              kForceOption},
             {kWriterNotes}},
            {"print",
             {{"LOG", "plik dziennika"},
              {"OUT", "plik PDF albo, z opcją --ops, plik operacji rysowania; - oznacza "
                      "standardowe wyjście"}},
             "Drukuje do pliku OUT zestawienie punktacji (--sheet) albo wykaz pasma (--band).",
             {{"sheet", nullptr, "drukuje zestawienie punktacji"},
              {"band", "BAND", "drukuje wykaz pasma 80m, 40m, 20m, 15m albo 10m"},
              {"list", "entities|zones", "wykaz podmiotów albo stref (z --band)"},
              {"layout", "normal|simplified", "układ zwykły albo uproszczony (z --band)"},
              {"kind", "complete|verified|to-verify",
               "wszystkie wpisy, zweryfikowane albo do weryfikacji (z --band)"},
              kCallOption,
              {"date", "TEXT", "data wpisana na wydruku (domyślnie dzisiejsza)"},
              {"ops", nullptr, "zamiast PDF zapisuje operacje rysowania jako wiersze JSON"}},
             {"Wymagana jest dokładnie jedna z opcji --sheet i --band; --band wymaga opcji "
              "--list, --layout i --kind."}},
            {"convert",
             {{"LOG", "plik dziennika"}},
             "Przekształca w miejscu dziennik LOG z poprzedniej wersji programu, zostawiając "
             "kopię LOG~.",
             {},
             {"Dziennik w bieżącym formacie zostaje bez zmian."}},
            {"fetch",
             {{"lotw|eqsl", "serwis z potwierdzeniami: LoTW albo eQSL"}, {"LOG", "plik dziennika"}},
             "Pobiera potwierdzenia z LoTW albo eQSL i importuje je do dziennika LOG tak jak "
             "polecenie import.",
             {{"user", "NAME", "nazwa użytkownika w serwisie (LoTW: login, eQSL: znak)"},
              {"password-stdin", nullptr, "czyta hasło z pierwszego wiersza standardowego wejścia"},
              {"password-file", "F", "czyta hasło z pierwszego wiersza pliku F"},
              {"since", "YYYY-MM-DD",
               "pobiera potwierdzenia otrzymane od tego dnia (domyślnie od dnia zapamiętanego "
               "przy ostatnim udanym pobraniu, a bez niego wszystkie)"},
              {"all", nullptr, "pobiera wszystkie potwierdzenia"},
              {"save-adif", "FILE", "zachowuje też pobrany plik ADIF jako FILE"},
              {"service-url", "URL",
               "adres https zamiast adresu serwisu (LoTW: .../lotwuser/lotwreport.adi, eQSL: "
               ".../qslcard/DownloadInBox.cfm)"},
              {"ca-file", "PEM", "dodatkowy zaufany urząd certyfikacji, tylko dla tego połączenia"},
              kConfirmedByOption,
              kCallLookupOption,
              kCtyOption,
              {"dry-run", nullptr,
               "tylko podsumowanie: nie zapisuje dziennika ani listy błędów i nie przesuwa "
               "zapamiętanej daty"},
              kForceOption},
             {"Hasło nigdy nie jest argumentem: pochodzi ze standardowego wejścia, z pliku albo "
              "z magazynu haseł pulpitu (Secret Service, KWallet), w którym zapisał je program "
              "okienkowy; bez żadnego z nich polecenie kończy się błędem.",
              "Pobranie trafia do pliku w podkatalogu pobrane katalogu danych użytkownika. "
              "Certyfikaty są zawsze sprawdzane. Niepełne pobranie (LoTW: bez <APP_LoTW_EOF> albo "
              "z inną liczbą rekordów niż APP_LoTW_NUMREC), odpowiedź inna niż raport, "
              "odrzucone hasło, brak odpowiedzi przez minutę albo niezaufany certyfikat kończą "
              "polecenie błędem, a dziennik, lista błędów i zapamiętana data zostają bez zmian.",
              "Import liczy potwierdzenia pobranego serwisu, a dla eQSL, którego rekordy nie "
              "mają pól DXCC i CQZ, ustala też podmiot i strefę ze znaku.",
              "Dzień, od którego pobierać następnym razem, jest zapamiętywany w pliku "
              "quorvel-fetch.ini obok ustawień dopiero po udanym imporcie.",
              kWriterNotes}},
            {"spots",
             {{"LOG", "plik dziennika"}},
             "Łączy się z klastrem DX jako CALL i wypisuje na bieżąco zgłoszenia stacji, które "
             "dodałyby punkty do dziennika LOG.",
             {{"cluster", "HOST:PORT", "adres klastra DX (wymagany)"},
              {"call", "CALL", "znak, którym polecenie loguje się do klastra (wymagany)"},
              {"for", "SECONDS", "kończy po tylu sekundach"},
              {"max", "N", "kończy po wypisaniu N zgłoszeń"},
              {"cty", "FILE",
               "plik prefiksów cty.csv (domyślnie kopia w katalogu programu albo plik pakietu "
               "hamradio-files)"}},
             {"Wypisywane są tylko zgłoszenia na pasmach 80, 40, 20, 15 i 10 m, których znak "
              "należy do strefy CQ (15 punktów) albo podmiotu DXCC (1 punkt) pustego jeszcze "
              "na tym paśmie; podmiot i strefę wyznacza plik cty.csv tak jak import. Z --json "
              "każde zgłoszenie jest jednym obiektem JSON w wierszu, wypisanym od razu.",
              "Polecenie kończy pracę po czasie --for, po --max zgłoszeniach albo gdy klaster "
              "zamknie połączenie. Niczego nie zapisuje i nie zakłada blokady dziennika."}},
            {"decodes",
             {{"LOG", "plik dziennika"}},
             "Nasłuchuje datagramów UDP programu WSJT-X albo JTDX i wypisuje na bieżąco "
             "odebrane stacje, które dodałyby punkty do dziennika LOG na paśmie częstotliwości "
             "programu.",
             {{"udp", "[ADDR:]PORT",
               "adres i port nasłuchu (domyślnie 127.0.0.1:2237, jak serwer UDP w WSJT-X)"},
              {"multicast", "GROUP", "dołącza do grupy multicast GROUP na porcie z --udp"},
              {"for", "SECONDS", "kończy po tylu sekundach"},
              {"max", "N", "kończy po wypisaniu N stacji"},
              {"cty", "FILE",
               "plik prefiksów cty.csv (domyślnie kopia w katalogu programu albo plik pakietu "
               "hamradio-files)"},
              {"highlight", nullptr,
               "zaznacza te stacje w oknie WSJT-X (Highlight Callsign): strefę białym napisem "
               "na ciemnoczerwonym tle, sam podmiot na ciemnoniebieskim; nigdy w JTDX"}},
             {"Pasmo wynika z częstotliwości programu z jego ostatniego komunikatu Status i "
              "przesunięcia dekodu; podmiot i strefę wyznacza plik cty.csv tak jak import, a dla "
              "podmiotów w kilku strefach CQ lokator z komunikatu (gdy lokator leży w dwóch "
              "strefach, punkty strefy nie są pewne). Stacja jest wypisywana raz na paśmie. Z "
              "--json każda stacja jest jednym obiektem JSON w wierszu, wypisanym od razu, a "
              "łączność zapisana w programie (QSO Logged) obiektem {\"logged\": ...}.",
              "Polecenie kończy pracę po czasie --for, po --max stacjach albo gdy program "
              "wyśle Close. Niczego nie zapisuje w dzienniku i nie zakłada jego blokady. "
              "Zaznaczenia i odpowiedzi działają tylko, gdy w WSJT-X zaznaczono \"Accept UDP "
              "requests\"."}},
        },
        {"0: polecenie wykonane.",
         "1: polecenie się nie powiodło (brak pliku, błędne dane, błąd zapisu); jeden wiersz "
         "na standardowym wyjściu błędów mówi co i gdzie, a żaden plik nie został zapisany "
         "w połowie.",
         "2: błędny wiersz poleceń; opis użycia na standardowym wyjściu błędów."},
        {kHomeFiles,
         "Tekst na standardowym wyjściu i wyjściu błędów jest w UTF-8; pliki programu są "
         "zapisywane w kodowaniu Windows-1250 z końcami wierszy CR LF."},
        {"quorvel(1)"},
    };
}

} // namespace

// Built on the first call and kept until the process ends, so the reference, and pointers the find
// functions return into it, stay valid. The two descriptions are separate objects: asking for one
// does not build the other.
const ProgramHelp& desktopProgramHelp() {
    // Without static the function would return a reference to a destroyed local. The language lets
    // one thread build the object while others wait, and const keeps callers from changing the
    // shared lists.
    static const ProgramHelp help = makeDesktopHelp();
    return help;
}

// The result also has to be passed along with a CommandHelp taken from it, because the common
// options are held in the program and not in the command.
const ProgramHelp& cliProgramHelp() {
    // The option constants used here hold only addresses of literals and are set before any code
    // runs, so a call made while another file's globals are being initialised finds them ready.
    static const ProgramHelp help = makeCliHelp();
    return help;
}

// The match is exact and case-sensitive: "score" is found, "Score" and an empty name are not. The
// returned pointer leads into program.commands, so it is valid only as long as `program` lives and
// that list is unchanged.
const CommandHelp* findCommandHelp(const ProgramHelp& program, const QString& name) {
    // The loop variable has to be a reference; with a copy, the address returned would be that of
    // a local.
    for (const CommandHelp& command : program.commands)
        if (name == QLatin1String(command.name))
            return &command;
    // Also the result for a program without commands, so callers have to test the pointer before
    // using it.
    return nullptr;
}

// `name` comes without dashes: "json" matches, "--json" does not. `command` should come from
// `program`, or the common options of the wrong program are searched. The options before the
// command are not looked at, so "home" gives nullptr.
const OptionHelp* findCommandOption(const ProgramHelp& program, const CommandHelp& command,
                                    const QString& name) {
    // The command's own list comes first, so it would win over a common option of the same name.
    // For score, "filter" is found in the first list and "json" in the second. Pointers to the
    // vectors are listed, not the vectors, so nothing is copied and the returned address lies
    // inside the caller's program or command.
    for (const auto* options : {&command.options, &program.commonOptions})
        for (const OptionHelp& option : *options)
            if (name == QLatin1String(option.name))
                return &option;
    // Reached when neither list has the name, for instance "dry-run" asked of score.
    return nullptr;
}

// Descriptions and defaults are not handed to Qt: the help is printed by HelpText.cpp, and an
// option the user left out reads as an empty value, whatever default its description mentions.
// Lists can be added one after another to the same parser; a name the parser already has is
// refused by addOption, so the first declaration stays.
void addOptions(QCommandLineParser& parser, const std::vector<OptionHelp>& options) {
    // The empty QString fills the description parameter, which comes before the value name.
    // Without it "DIR" would be taken as the description of --home and the option would become a
    // switch that takes no value.
    for (const OptionHelp& option : options)
        parser.addOption(option.valueName == nullptr
                             ? QCommandLineOption(QString::fromLatin1(option.name))
                             : QCommandLineOption(QString::fromLatin1(option.name), QString(),
                                                  QString::fromUtf8(option.valueName)));
}
