// Compiles the C++ engine. Users need a C++17 compiler, never CMake.
//
// The engine is on every user's critical build path, and so is this script: on hosts
// other than MSVC it uses std only and runs the compiler and the archiver itself; on
// MSVC hosts the `cc` crate finds cl.exe and lib.exe (that branch is built, not tested).
// The engine is only ever built for the host, as a proc macro's dependency, so no
// cross-compiling machinery is needed.
//
// The sources are compiled as the unity translation units that unity-units.txt lists
// (headers are parsed once per unit rather than once per file), as many at once as
// cargo's jobserver grants. The units do not depend on the job count, so every
// machine compiles the same code. Their number trades CPU against waiting: each unit
// parses the headers and compiles the inline code it uses again, but a clean build of
// a macro crate compiles syn meanwhile and waits for the longest unit. A clean build
// of a consumer of a derive (../shared/bench/build-cost.sh), at 15 / 4 / 2 jobs, took
// 2.40 / 2.45 / 2.28 times the hand-written one with 1 unit, 1.67 / 1.44 / 2.16 with
// 2 and 1.37 / 1.46 / 2.46 with 3; measured side by side another day, 3 units took
// 1.35 / 1.47 / 2.04 and 4 took 1.23 / 1.70 / 2.15 (at 4 jobs the fourth unit waits
// for a token). Once the engine compiled in a third fewer instructions (11.2 G with
// the passes below off, from 18.0 G), 2 units took 1.16 / 1.15 / 1.27 and 1.04 / 1.12 /
// 1.35 where 3 took 1.00 / 1.23 / 1.39 and 1.08 / 1.06 / 1.47, with 0.3-0.5 CPU-s
// less. So there are 2, which scripts/unity-units.py evens out.
#![cfg_attr(target_env = "msvc", allow(dead_code))]
use std::fs::File;
#[cfg(unix)]
use std::io::{Read, Write};
use std::path::{Path, PathBuf};
use std::process::{Child, Command, ExitStatus};

/// An environment variable the user may set: cargo reruns the script when it changes.
fn user_var(name: &str) -> Option<String> {
    println!("cargo:rerun-if-env-changed={name}");
    std::env::var(name).ok()
}

/// `a` then `b`, in one body for every such name: a `format!` compiles its own.
fn concat(a: &str, b: &str) -> String {
    let mut text = String::with_capacity(a.len() + b.len());
    text.push_str(a);
    text.push_str(b);
    text
}

/// A variable cargo sets for build scripts (TARGET, PROFILE, OUT_DIR and the like).
fn cargo_var(name: &str) -> String {
    std::env::var(name).unwrap_or_default()
}

/// `NAME_<target>`, `NAME_<target with underscores>`, `HOST_NAME`, `NAME`, most
/// specific first: the names C and C++ build tools of Rust crates read.
fn target_names(name: &str) -> [String; 4] {
    let target = cargo_var("TARGET");
    let underscored = replace_chars(&target, b"-.", b'_');
    let prefix = concat(name, "_");
    [concat(&prefix, &target), concat(&prefix, &underscored), concat("HOST_", name), name.to_string()]
}

/// `text` with every one of the ASCII characters `from` replaced by the ASCII `to`.
/// Built char by char: bytes replaced in place would need a check of the result as
/// UTF-8, and its error's formatting compiled here.
fn replace_chars(text: &str, from: &[u8], to: u8) -> String {
    let mut replaced = String::with_capacity(text.len());
    for ch in text.chars() {
        replaced.push(if ch.is_ascii() && from.contains(&(ch as u8)) { char::from(to) } else { ch });
    }
    replaced
}

/// The most specific of the target variants of `name` that is set.
fn target_var(name: &str) -> Option<String> {
    // Every variant is read, so that setting a more specific one reruns the script.
    let mut found = None;
    for name in &target_names(name) {
        let value = user_var(name);
        if found.is_none() {
            found = value;
        }
    }
    found
}

/// Appends the words of `text` to `words`.
fn push_words(text: &str, words: &mut Vec<String>) {
    for word in text.split_whitespace() {
        words.push(word.to_string());
    }
}

/// Debug sources (`debug*.cpp`: node dumps for differential tests, stream output for
/// test assertions) are left out of users' builds; the `debug` feature, which only the
/// workspace's tests enable, adds them.
fn wanted(name: &str, debug: bool) -> bool {
    debug || !name.starts_with("debug")
}

/// The `.cpp` files under `dir`, sorted, as `prefix` then their paths below `dir` with
/// `/` between the parts.
fn collect(dir: &Path, prefix: &str, debug: bool, out: &mut Vec<String>) {
    let read = match std::fs::read_dir(dir) {
        Ok(read) => read,
        Err(e) => panic!("cannot read {}: {e}", dir.display()),
    };
    // Sorted by name as they are read (a directory holds a few dozen entries): each
    // moves down past the greater ones.
    let mut names: Vec<String> = Vec::new();
    for entry in read {
        names.push(entry.expect("directory entry").file_name().to_string_lossy().into_owned());
        let mut at = names.len() - 1;
        while at > 0 && names[at - 1] > names[at] {
            names.swap(at - 1, at);
            at -= 1;
        }
    }
    for name in names {
        let path = dir.join(&name);
        if path.is_dir() {
            let mut prefix = concat(prefix, &name);
            prefix.push('/');
            collect(&path, &prefix, debug, out);
        } else if name.ends_with(".cpp") && wanted(&name, debug) {
            out.push(concat(prefix, &name));
        }
    }
}

/// Groups `sources` (paths relative to src) into the unity units that `table`
/// (unity-units.txt: a unit number and a source per line) assigns them to; a source
/// the table does not list joins the last unit. Writes each unit's file to `out_dir`
/// and returns their names without the extension (`quorbet_unity_0` for
/// `quorbet_unity_0.cpp`). The files include the sources relative to src, which is on
/// the include path, so that neither they nor the objects name the directories of the
/// build machine.
fn unity_units(table: &str, sources: &[String], out_dir: &Path) -> Vec<String> {
    let mut last = 0;
    for line in table.lines() {
        if let Some((unit, _)) = table_entry(line) {
            last = last.max(unit);
        }
    }
    let mut texts = Vec::new();
    for _ in 0..=last {
        texts.push(String::new());
    }
    for source in sources {
        // The first line that lists it. The small table is read again for each source
        // rather than kept in a collection of its own.
        let mut unit = last;
        for line in table.lines() {
            match table_entry(line) {
                Some((listed, path)) if path == source => {
                    unit = listed;
                    break;
                }
                _ => {}
            }
        }
        let text = &mut texts[unit];
        text.push_str("#include \"");
        text.push_str(source);
        text.push_str("\"\n");
    }
    let mut names = Vec::new();
    for text in &texts {
        if text.is_empty() {
            continue;
        }
        let name = format!("quorbet_unity_{}", names.len());
        std::fs::write(out_dir.join(concat(&name, ".cpp")), text).expect("write unity file");
        names.push(name);
    }
    names
}

/// A line of unity-units.txt, unless it is a comment: a unit and a source.
fn table_entry(line: &str) -> Option<(usize, &str)> {
    if line.starts_with('#') {
        return None;
    }
    let (unit, path) = line.split_once(' ')?;
    Some((unit.parse().ok()?, path.trim()))
}

/// Compile-only wrappers that may lead a `CXX` value.
const WRAPPERS: &[&str] = &["ccache", "distcc", "sccache", "icecc", "cachepot", "buildcache", "kache"];

/// Whether the file name of `program`, without its extension, is one of `names`.
fn named(program: &str, names: &[&str]) -> bool {
    let Some(stem) = Path::new(program).file_stem() else { return false };
    names.contains(&stem.to_string_lossy().to_lowercase().as_str())
}

/// A program with its leading arguments, optionally run through a wrapper.
#[cfg_attr(test, derive(Debug, PartialEq))]
struct Tool {
    wrapper: Option<String>,
    program: String,
    args: Vec<String>,
}

/// Reads a `CXX` or `AR` value: a wrapper such as `sccache`, then the program and its
/// arguments, split on whitespace; `whole_is_file` (the value names a file) keeps it
/// whole, spaces and all. `rustc_wrapper` (RUSTC_WRAPPER) wraps the program when it
/// is sccache, cachepot or buildcache and the value names no wrapper itself.
fn parse_tool(value: &str, whole_is_file: bool, rustc_wrapper: Option<&str>) -> Tool {
    let value = value.trim();
    let mut args = Vec::new();
    if whole_is_file {
        args.push(value.to_string());
    } else {
        push_words(value, &mut args);
    }
    let caches = ["sccache", "cachepot", "buildcache", "kache"];
    let mut wrapper = match rustc_wrapper {
        Some(rustc_wrapper) if named(rustc_wrapper, &caches) => Some(rustc_wrapper.to_string()),
        _ => None,
    };
    if args.len() > 1 && named(&args[0], WRAPPERS) {
        wrapper = Some(args.remove(0));
    }
    let program = if args.is_empty() { String::new() } else { args.remove(0) };
    Tool { wrapper, program, args }
}

impl Tool {
    /// A command that runs the program, through the wrapper if there is one, with its
    /// leading arguments.
    fn command(&self) -> Command {
        let mut cmd = match &self.wrapper {
            Some(wrapper) => {
                let mut cmd = Command::new(wrapper);
                cmd.arg(&self.program);
                cmd
            }
            None => Command::new(&self.program),
        };
        cmd.args(&self.args);
        cmd
    }
}

/// The tool the user names in `var` (or its target variants), else `default`.
fn user_tool(var: &str, default: &str, rustc_wrapper: Option<&str>) -> Tool {
    match target_var(var) {
        Some(value) if !value.trim().is_empty() => parse_tool(&value, Path::new(value.trim()).is_file(), rustc_wrapper),
        _ => parse_tool(default, false, rustc_wrapper),
    }
}

/// The compiler family, which decides the optimisation level and a few flags.
#[derive(Clone, Copy, PartialEq)]
#[cfg_attr(test, derive(Debug))]
enum Family {
    Clang,
    Gnu,
    Other,
}

/// What preprocessing a small file tells of the compiler.
struct Probe {
    family: Family,
    /// The compiler accepts `-ffile-prefix-map` (g++ 8, clang 10, Apple clang 12).
    prefix_map: bool,
    /// It compiles against libc++.
    libcxx: bool,
}

const PROBE: &str = "#include <cstddef>
#if defined(__clang__) && defined(__apple_build_version__)
quorbet-probe apple-clang __clang_major__
#elif defined(__clang__)
quorbet-probe clang __clang_major__
#elif defined(__GNUC__)
quorbet-probe gnu __GNUC__
#endif
#ifdef _LIBCPP_VERSION
quorbet-probe libc++
#endif
";

/// Preprocesses PROBE with the compiler (without its wrapper: no cache is worth
/// starting for this), about 10 ms; a compiler that cannot run fails the build here.
fn probe(cxx: &Tool, arch: &[&str], flags: &[String], out_dir: &Path) -> Probe {
    let input = out_dir.join("quorbet_probe.cpp");
    std::fs::write(&input, PROBE).expect("write probe");
    let mut cmd = Command::new(&cxx.program);
    cmd.args(&cxx.args).args(arch).args(flags).arg("-E").arg(&input);
    let output = match cmd.output() {
        Ok(output) => output,
        Err(e) => panic!("cannot run the C++ compiler `{}` ({e}); set CXX to a C++17 compiler", cxx.program),
    };
    parse_probe(&String::from_utf8_lossy(&output.stdout))
}

fn parse_probe(text: &str) -> Probe {
    let mut probe = Probe { family: Family::Other, prefix_map: false, libcxx: false };
    for line in text.lines() {
        let mut words = line.split_whitespace();
        if words.next() != Some("quorbet-probe") {
            continue;
        }
        let kind = words.next().unwrap_or_default();
        let major: usize = words.next().unwrap_or_default().parse().unwrap_or(0);
        match kind {
            "clang" => {
                probe.family = Family::Clang;
                probe.prefix_map = major >= 10;
            }
            // Apple numbers its clang releases on their own.
            "apple-clang" => {
                probe.family = Family::Clang;
                probe.prefix_map = major >= 12;
            }
            "gnu" => {
                probe.family = Family::Gnu;
                probe.prefix_map = major >= 8;
            }
            "libc++" => probe.libcxx = true,
            _ => {}
        }
    }
    probe
}

/// The optimisation flag. The engine runs once per derive, so a debug build favours
/// compile time: the level that compiles fastest while a derive stays well under a
/// millisecond. That is -Og for g++ (a third less time than -O1; -O0 compiles a
/// quarter faster but runs the engine at half the speed) and -O0 for clang (its -Og
/// is -O1, three times slower to compile); other compilers get -O1. Other profiles
/// get what OPT_LEVEL asks.
fn opt_level(family: Family, debug_profile: bool, opt_level: &str) -> &'static str {
    match (debug_profile, opt_level) {
        (true, _) if family == Family::Gnu => "-Og",
        (true, _) if family == Family::Clang => "-O0",
        (true, _) => "-O1",
        (false, "0") => "-O0",
        (false, "1") => "-O1",
        (false, "s") => "-Os",
        (false, "z") if family == Family::Clang => "-Oz",
        (false, "z") => "-Os",
        (false, "3") => "-O3",
        (false, _) => "-O2",
    }
}

/// The passes of g++'s -Og that a debug build of the engine leaves out: together a
/// seventh of its compile time, while a derive expands no measurably slower (timed on a
/// struct of 3,000 fields, and on 500 derives). They are optimisations of the code's
/// speed only; -fno-semantic-interposition lets calls within the engine bind to its own
/// definitions, which an archive linked into one proc macro never interposes anyway. Each
/// exists in every g++ that compiles C++17, so no probe is needed; the user's CXXFLAGS
/// come after them and can turn any back on.
const GNU_DEBUG_PASSES_OFF: &[&str] = &[
    "-fno-combine-stack-adjustments",
    "-fno-compare-elim",
    "-fno-cprop-registers",
    "-fno-dce",
    "-fno-dse",
    "-fno-forward-propagate",
    "-fno-guess-branch-probability",
    "-fno-ipa-profile",
    "-fno-ipa-pure-const",
    "-fno-ipa-reference",
    "-fno-lifetime-dse",
    "-fno-merge-constants",
    "-fno-printf-return-value",
    "-fno-reorder-blocks",
    "-fno-semantic-interposition",
    "-fno-shrink-wrap",
    "-fno-split-wide-types",
    "-fno-tree-ccp",
    "-fno-tree-ch",
    "-fno-tree-coalesce-vars",
    "-fno-tree-copy-prop",
    "-fno-tree-dce",
    "-fno-tree-dominator-opts",
    "-fno-tree-dse",
    "-fno-tree-fre",
    "-fno-tree-sink",
    "-fno-tree-slsr",
    "-fno-tree-ter",
];

/// The passes turned off after the optimisation flag: g++'s -Og loses some in a debug
/// build, every other level and compiler keeps all of its own.
fn passes_off(family: Family, debug_profile: bool) -> &'static [&'static str] {
    if debug_profile && family == Family::Gnu {
        GNU_DEBUG_PASSES_OFF
    } else {
        &[]
    }
}

/// The flags that put the host's architecture in the objects whatever the
/// compiler's default.
fn arch_flags(arch: &str, vendor: &str) -> &'static [&'static str] {
    match (vendor, arch) {
        ("apple", "aarch64") => &["-arch", "arm64"],
        ("apple", "x86_64") => &["-arch", "x86_64"],
        (_, "x86_64") => &["-m64"],
        (_, "x86") => &["-m32"],
        _ => &[],
    }
}

/// The flags the user adds: CXXFLAGS, HOST_CXXFLAGS and the target's, in that order,
/// after ours, so that they win.
fn user_flags() -> Vec<String> {
    let mut flags = Vec::new();
    for name in target_names("CXXFLAGS").iter().rev() {
        if let Some(value) = user_var(name) {
            push_words(&value, &mut flags);
        }
    }
    flags
}

/// The C++ standard library to link: CXXSTDLIB (empty for none), else the platform's.
fn cxx_stdlib(libcxx: bool) -> Option<String> {
    if let Some(name) = target_var("CXXSTDLIB") {
        return if name.is_empty() { None } else { Some(name) };
    }
    let (os, vendor, env) =
        (cargo_var("CARGO_CFG_TARGET_OS"), cargo_var("CARGO_CFG_TARGET_VENDOR"), cargo_var("CARGO_CFG_TARGET_ENV"));
    let name = if env == "msvc" {
        return None;
    } else if vendor == "apple" || os == "freebsd" || os == "openbsd" || libcxx {
        "c++"
    } else if os == "android" {
        "c++_shared"
    } else {
        "stdc++"
    };
    Some(name.to_string())
}

/// Job tokens: cargo's jobserver, or a count of our own when there is none. The
/// script holds one token implicitly; each extra compiler takes one and gives it back.
enum Tokens {
    /// A jobserver pipe or fifo: a token is a byte read from it.
    #[cfg(unix)]
    Pipe { read: File, write: File },
    /// A Windows jobserver: a token is a count of its semaphore.
    #[cfg(windows)]
    Semaphore(isize),
    Local(usize),
}

/// What waiting for a token gave.
enum Wait {
    Token(u8),
    /// None yet: ask again.
    Later,
    Failed,
}

/// The longest wait for a token or for a compiler to finish, after which the script
/// looks at the other.
const WAIT_MS: u32 = 10;

fn pause() {
    std::thread::sleep(std::time::Duration::from_millis(WAIT_MS.into()));
}

impl Tokens {
    /// A token, waiting WAIT_MS at most for one.
    fn acquire(&mut self) -> Wait {
        match self {
            #[cfg(unix)]
            Tokens::Pipe { read, .. } => {
                // Read only what the pipe holds: a read that blocked would keep the tokens
                // of the compilers that finish meanwhile from going back. Another client
                // may take the byte first; then a description of our own says WouldBlock,
                // and a shared blocking one waits for the next token that any client
                // gives back.
                if !unix::wait_readable(read, WAIT_MS) {
                    return Wait::Later;
                }
                let mut byte = [0];
                match read.read(&mut byte) {
                    Ok(1) => Wait::Token(byte[0]),
                    Err(e) if matches!(e.kind(), std::io::ErrorKind::Interrupted | std::io::ErrorKind::WouldBlock) => {
                        Wait::Later
                    }
                    _ => Wait::Failed,
                }
            }
            #[cfg(windows)]
            Tokens::Semaphore(handle) => {
                // SAFETY: the handle is open for the life of the process.
                match unsafe { windows::WaitForSingleObject(*handle, WAIT_MS) } {
                    0 => Wait::Token(b'+'),
                    0x102 => Wait::Later,
                    _ => Wait::Failed,
                }
            }
            Tokens::Local(count) => {
                if *count == 0 {
                    pause();
                    return Wait::Later;
                }
                *count -= 1;
                Wait::Token(b'+')
            }
        }
    }

    /// Gives a token back; false if the jobserver refused it.
    fn release(&mut self, token: u8) -> bool {
        match self {
            #[cfg(unix)]
            Tokens::Pipe { write, .. } => matches!(write.write(&[token]), Ok(1)),
            #[cfg(windows)]
            Tokens::Semaphore(handle) => {
                let _ = token;
                // SAFETY: as above; the previous count is not asked for.
                unsafe { windows::ReleaseSemaphore(*handle, 1, std::ptr::null_mut()) != 0 }
            }
            Tokens::Local(count) => {
                *count += 1;
                true
            }
        }
    }
}

#[cfg(windows)]
mod windows {
    #[link(name = "kernel32")]
    extern "system" {
        pub fn OpenSemaphoreA(access: u32, inherit: i32, name: *const std::ffi::c_char) -> isize;
        pub fn WaitForSingleObject(handle: isize, milliseconds: u32) -> u32;
        pub fn ReleaseSemaphore(handle: isize, count: i32, previous: *mut i32) -> i32;
    }
}

/// The jobserver named in CARGO_MAKEFLAGS: `R,W` (inherited fds), `fifo:PATH`, or a
/// semaphore's name on Windows.
fn jobserver_auth(makeflags: &str) -> Option<&str> {
    let start = match after_last(makeflags, "--jobserver-auth=") {
        Some(start) => start,
        None => after_last(makeflags, "--jobserver-fds=")?,
    };
    let rest = &makeflags[start..];
    let mut end = rest.len();
    for (i, c) in rest.char_indices() {
        if c.is_whitespace() {
            end = i;
            break;
        }
    }
    if end == 0 {
        return None;
    }
    Some(&rest[..end])
}

/// Where the text after the last `option` (ASCII) in `text` starts.
fn after_last(text: &str, option: &str) -> Option<usize> {
    let (text, option) = (text.as_bytes(), option.as_bytes());
    let mut at = text.len().checked_sub(option.len())?;
    loop {
        if text[at..].starts_with(option) {
            return Some(at + option.len());
        }
        at = at.checked_sub(1)?;
    }
}

#[cfg(unix)]
mod unix {
    use std::fs::File;
    use std::os::unix::{fs::FileTypeExt, fs::OpenOptionsExt, io::AsRawFd, io::FromRawFd};

    extern "C" {
        fn fcntl(fd: i32, cmd: i32, ...) -> i32;
        fn poll(fds: *mut PollFd, count: Count, timeout_ms: i32) -> i32;
    }
    #[repr(C)]
    struct PollFd {
        fd: i32,
        events: i16,
        revents: i16,
    }
    #[cfg(any(target_os = "linux", target_os = "android"))]
    type Count = std::os::raw::c_ulong;
    #[cfg(not(any(target_os = "linux", target_os = "android")))]
    type Count = std::os::raw::c_uint;
    const F_GETFD: i32 = 1;
    const POLLIN: i16 = 1;
    /// O_NONBLOCK, where its value is known.
    const NONBLOCK: Option<i32> = if cfg!(any(target_os = "linux", target_os = "android")) {
        Some(if cfg!(any(target_arch = "mips", target_arch = "mips64")) {
            0o200
        } else if cfg!(any(target_arch = "sparc", target_arch = "sparc64")) {
            0x4000
        } else {
            0o4000
        })
    } else if cfg!(any(target_vendor = "apple", target_os = "freebsd", target_os = "openbsd", target_os = "netbsd")) {
        Some(4)
    } else {
        None
    };

    /// Waits until `file` may be read (or is closed), or `ms` have passed; tells which.
    pub fn wait_readable(file: &File, ms: u32) -> bool {
        let mut fd = PollFd { fd: file.as_raw_fd(), events: POLLIN, revents: 0 };
        // SAFETY: one valid pollfd; a failure or a signal only ends the wait early.
        unsafe { poll(&mut fd, 1, ms as i32) > 0 }
    }

    /// Opens `path` for reading, without blocking if it can (else also for writing, as
    /// a fifo opened to read only waits for a writer).
    fn open(path: &str) -> Option<File> {
        let mut options = std::fs::OpenOptions::new();
        match NONBLOCK {
            Some(flag) => options.read(true).custom_flags(flag),
            None => options.read(true).write(true),
        };
        options.open(path).ok()
    }

    /// A descriptor number.
    fn fd(text: &str) -> Option<i32> {
        let fd: usize = text.parse().ok()?;
        i32::try_from(fd).ok()
    }

    pub fn open_jobserver(auth: &str) -> Option<super::Tokens> {
        if let Some(path) = auth.strip_prefix("fifo:") {
            let read = open(path)?;
            let write = std::fs::OpenOptions::new().write(true).open(path).ok()?;
            return Some(super::Tokens::Pipe { read, write });
        }
        let (read, write) = auth.split_once(',')?;
        let fds = [fd(read)?, fd(write)?];
        for fd in fds {
            // SAFETY: F_GETFD only reads the descriptor's flags; -1 means it is not open.
            if unsafe { fcntl(fd, F_GETFD) } == -1 {
                return None;
            }
            // SAFETY: the descriptor is open; ManuallyDrop leaves it open.
            let file = std::mem::ManuallyDrop::new(unsafe { File::from_raw_fd(fd) });
            match file.metadata() {
                Ok(metadata) if metadata.file_type().is_fifo() => {}
                _ => return None,
            }
        }
        // SAFETY: both are open pipes that cargo passed to this process, used by nothing else.
        let read = unsafe { File::from_raw_fd(fds[0]) };
        // One descriptor for both ends (a fifo opened to read and write) is owned once:
        // the write end gets a duplicate, or dropping the two would close it twice.
        let write = if fds[1] == fds[0] {
            read.try_clone().ok()?
        } else {
            // SAFETY: as above, and no other File owns this one.
            unsafe { File::from_raw_fd(fds[1]) }
        };
        // Linux opens the pipe again as a description of our own, which can be
        // non-blocking without changing the one other clients share.
        if cfg!(any(target_os = "linux", target_os = "android")) {
            if let Some(own) = open(&format!("/proc/self/fd/{}", fds[0])) {
                return Some(super::Tokens::Pipe { read: own, write });
            }
        }
        Some(super::Tokens::Pipe { read, write })
    }
}

#[cfg(unix)]
use unix::open_jobserver;

#[cfg(windows)]
fn open_jobserver(auth: &str) -> Option<Tokens> {
    const SYNCHRONIZE: u32 = 0x0010_0000;
    const SEMAPHORE_MODIFY_STATE: u32 = 0x0002;
    let name = std::ffi::CString::new(auth).ok()?;
    // SAFETY: a valid C string; a failure returns 0.
    let handle = unsafe { windows::OpenSemaphoreA(SYNCHRONIZE | SEMAPHORE_MODIFY_STATE, 0, name.as_ptr()) };
    (handle != 0).then_some(Tokens::Semaphore(handle))
}

#[cfg(not(any(unix, windows)))]
fn open_jobserver(_: &str) -> Option<Tokens> {
    None
}

/// Cargo's jobserver when it passes one (compiling serially if it cannot be used),
/// else NUM_JOBS.
fn tokens() -> Tokens {
    if let Some(auth) = jobserver_auth(&cargo_var("CARGO_MAKEFLAGS")) {
        return match open_jobserver(auth) {
            Some(tokens) => tokens,
            None => Tokens::Local(0),
        };
    }
    let jobs = match cargo_var("NUM_JOBS").parse::<usize>() {
        Ok(jobs) => jobs,
        Err(_) => match std::thread::available_parallelism() {
            Ok(jobs) => jobs.get(),
            Err(_) => 1,
        },
    };
    Tokens::Local(jobs.max(1) - 1)
}

/// Runs the process `start` makes for each of units 0..count: one at a time on the
/// implicit token, and one more on each token taken from `tokens` while units are left.
/// `done` hears of each unit as its process ends. Every token taken is given back as
/// soon as its compiler ends, and none is held but by a running compiler. One thread
/// waits for tokens and for compilers in turn, WAIT_MS at most each time (threads
/// would cost the script's own compile std's thread code).
fn run_units(
    count: usize,
    tokens: &mut Tokens,
    start: &mut dyn FnMut(usize) -> std::io::Result<Child>,
    done: &mut dyn FnMut(usize, std::io::Result<ExitStatus>),
) {
    // Each running compiler's unit, process and token (None: the implicit one).
    let mut running: Vec<(usize, Child, Option<u8>)> = Vec::new();
    let (mut next, mut more_tokens) = (0, true);
    while next < count || !running.is_empty() {
        let mut i = 0;
        while i < running.len() {
            let status = match running[i].1.try_wait() {
                Ok(None) => {
                    i += 1;
                    continue;
                }
                Ok(Some(status)) => Ok(status),
                Err(e) => Err(e),
            };
            let (unit, _, token) = running.swap_remove(i);
            if let Some(token) = token {
                tokens.release(token);
            }
            done(unit, status);
        }
        let token = if next == count {
            pause();
            continue;
        } else if running.iter().all(|(_, _, token)| token.is_some()) {
            None
        } else if more_tokens {
            match tokens.acquire() {
                Wait::Token(token) => Some(token),
                Wait::Later => continue,
                Wait::Failed => {
                    more_tokens = false;
                    continue;
                }
            }
        } else {
            pause();
            continue;
        };
        next += 1;
        match start(next - 1) {
            Ok(child) => running.push((next - 1, child, token)),
            Err(e) => {
                if let Some(token) = token {
                    tokens.release(token);
                }
                done(next - 1, Err(e));
            }
        }
    }
}

/// A command as a shell would read it, for messages.
fn shown(cmd: &Command) -> String {
    let mut text = cmd.get_program().to_string_lossy().into_owned();
    for arg in cmd.get_args() {
        text.push(' ');
        text.push_str(&arg.to_string_lossy());
    }
    text
}

/// Compiles every unit with the command `command` makes for it, its output (stdout
/// too, where cl writes its diagnostics) in `UNIT.log`; the compiler's warnings reach
/// the user through cargo's build-script output (all on stderr, where no line can be
/// taken for a `cargo:` directive), a failure panics with the command and what the
/// compiler said.
fn compile_units(units: &[String], out_dir: &Path, command: &dyn Fn(&str) -> Command) {
    let (mut commands, mut shown_commands) = (Vec::new(), Vec::new());
    for unit in units {
        let cmd = command(unit);
        shown_commands.push(shown(&cmd));
        commands.push(cmd);
    }
    let shown = shown_commands;
    let log = |unit: usize| out_dir.join(concat(&units[unit], ".log"));
    let mut failures = String::new();
    run_units(
        units.len(),
        &mut tokens(),
        &mut |unit| {
            eprintln!("running: {}", shown[unit]);
            let file = File::create(log(unit))?;
            commands[unit].stdout(file.try_clone()?).stderr(file).spawn()
        },
        &mut |unit, status| {
            let said = std::fs::read_to_string(log(unit)).unwrap_or_default();
            match status {
                Ok(status) if status.success() => eprint!("{said}"),
                Ok(status) => failures.push_str(&format!("\n{}\n{status}\n{said}", shown[unit])),
                Err(e) => failures.push_str(&format!("\n{}\ncannot run it: {e}", shown[unit])),
            }
        },
    );
    if !failures.is_empty() {
        panic!("the C++ compiler failed:{failures}");
    }
}

/// Compiles and archives the engine with the compiler the user names, else `c++`.
#[cfg(not(target_env = "msvc"))]
fn build(root: &Path, out_dir: &Path, units: &[String]) {
    let rustc_wrapper = user_var("RUSTC_WRAPPER");
    let cxx = user_tool("CXX", "c++", rustc_wrapper.as_deref());
    let (arch, vendor, os) =
        (cargo_var("CARGO_CFG_TARGET_ARCH"), cargo_var("CARGO_CFG_TARGET_VENDOR"), cargo_var("CARGO_CFG_TARGET_OS"));
    let arch = arch_flags(&arch, &vendor);
    let mut extra = user_flags();
    let probe = probe(&cxx, arch, &extra, out_dir);

    let debug_profile = cargo_var("PROFILE") == "debug";
    let mut flags = Vec::new();
    flags.push("-std=c++17".to_string());
    flags.push(opt_level(probe.family, debug_profile, &cargo_var("OPT_LEVEL")).to_string());
    for flag in passes_off(probe.family, debug_profile) {
        flags.push(flag.to_string());
    }
    if !debug_profile && !matches!(cargo_var("DEBUG").as_str(), "" | "false" | "0" | "none") {
        flags.push("-g".into());
    }
    if os != "windows" {
        flags.push("-fPIC".into());
    }
    // g++ writes each unit's assembly to a file and assembles it after compiling; piped,
    // the assembler reads it as it is written, which takes a twentieth off each unit's
    // time (clang assembles in-process).
    if probe.family == Family::Gnu {
        flags.push("-pipe".into());
    }
    for flag in arch {
        flags.push(flag.to_string());
    }
    flags.push(format!("-I{}", root.join("src").display()));
    flags.push(format!("-I{}", root.join("include").display()));
    // No warning flags: the engine's own CMake build and tests compile it with -Wall
    // -Wextra -Werror, and the analyses behind them cost a user's build a tenth of the
    // engine's compile time for warnings nobody downstream could act on.
    // The objects name neither the sources' nor the build's directory (in debug
    // information, or in __FILE__), with g++ or clang.
    if probe.family != Family::Other {
        let map = if probe.prefix_map { "-ffile-prefix-map" } else { "-fdebug-prefix-map" };
        flags.push(format!("{map}={}=.", root.display()));
        flags.push(format!("{map}={}=.", out_dir.display()));
    }
    flags.append(&mut extra);

    compile_units(units, out_dir, &|unit| {
        let mut cmd = cxx.command();
        cmd.args(&flags).arg("-c").arg(concat(unit, ".cpp")).arg("-o").arg(concat(unit, ".o")).current_dir(out_dir);
        cmd
    });

    // Members and symbol index in one pass. Apple's ar has no D (deterministic)
    // modifier; elsewhere it is only dropped if the archiver refuses it.
    let ar = user_tool("AR", "ar", None);
    let library = "libquorbet_engine.a";
    let mut objects = Vec::new();
    for unit in units {
        objects.push(concat(unit, ".o"));
    }
    let modes: &[&str] = if vendor == "apple" { &["crs"] } else { &["crsD", "crs"] };
    let mut last = None;
    for mode in modes {
        let _ = std::fs::remove_file(out_dir.join(library));
        let mut cmd = ar.command();
        cmd.arg(mode).arg(library).args(&objects).current_dir(out_dir);
        eprintln!("running: {}", shown(&cmd));
        match cmd.output() {
            Ok(output) if output.status.success() => {
                last = None;
                break;
            }
            Ok(output) => last = Some(format!("{}\n{}", shown(&cmd), String::from_utf8_lossy(&output.stderr))),
            Err(e) => last = Some(format!("{}\ncannot run it: {e}", shown(&cmd))),
        }
    }
    if let Some(failure) = last {
        panic!("the archiver failed:\n{failure}");
    }
    // quorbet_bridge, which calls the engine, names the library itself, so that it links
    // after the bridge's code; this crate says where it is and what it needs.
    println!("cargo:rustc-link-search=native={}", out_dir.display());
    if let Some(stdlib) = cxx_stdlib(probe.libcxx) {
        println!("cargo:rustc-link-lib={stdlib}");
    }
}

/// MSVC: cc finds and configures cl.exe and lib.exe. The engine abandons an expansion
/// by throwing, so exceptions unwind with destructors (/EHsc, which cl lacks by
/// default). No warnings are analysed, as elsewhere: cc turns on /W4 unless told not
/// to, and /W0 is how it is told.
#[cfg(target_env = "msvc")]
fn build(root: &Path, out_dir: &Path, units: &[String]) {
    let mut build = cc::Build::new();
    build.cpp(true).std("c++17").include(root.join("src")).include(root.join("include"));
    build.warnings(false).flag("/EHsc");
    if cargo_var("PROFILE") == "debug" {
        // See opt_level: cl's fastest level to compile that still keeps a derive fast.
        build.opt_level_str("1").debug(false);
    }
    let compiler = build.get_compiler();
    compile_units(units, out_dir, &|unit| {
        let mut cmd = compiler.to_command();
        cmd.arg("/c").arg(format!("{unit}.cpp")).arg(format!("/Fo{unit}.obj")).current_dir(out_dir);
        cmd
    });
    for unit in units {
        build.object(out_dir.join(format!("{unit}.obj")));
    }
    // quorbet_bridge names the library, which cc would bundle into this crate; this
    // crate says where it is.
    build.cargo_metadata(false);
    build.compile("quorbet_engine");
    println!("cargo:rustc-link-search=native={}", out_dir.display());
}

fn main() {
    let root = PathBuf::from(cargo_var("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(cargo_var("OUT_DIR"));
    let src = root.join("src");
    let mut sources = Vec::new();
    collect(&src, "", std::env::var_os("CARGO_FEATURE_DEBUG").is_some(), &mut sources);
    // Shipped with the sources: without it the engine would compile, slowly, as one unit.
    let table = std::fs::read_to_string(root.join("unity-units.txt"))
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", root.join("unity-units.txt").display()));
    let units = unity_units(&table, &sources, &out_dir);
    build(&root, &out_dir, &units);

    // One write of a fixed text, not a formatted print per line.
    print!(
        "cargo:rerun-if-changed=src\ncargo:rerun-if-changed=include\ncargo:rerun-if-changed=build.rs\n\
         cargo:rerun-if-changed=unity-units.txt\n"
    );
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn tool_values_split_into_wrapper_program_and_arguments() {
        type Case = (&'static str, bool, Option<&'static str>, Option<&'static str>, &'static str, &'static [&'static str]);
        // value, names a file, RUSTC_WRAPPER; wrapper, program, arguments
        let cases: &[Case] = &[
            ("g++", false, None, None, "g++", &[]),
            ("  sccache g++ ", false, None, Some("sccache"), "g++", &[]),
            ("ccache clang++ -m64", false, None, Some("ccache"), "clang++", &["-m64"]),
            ("/usr/lib/ccache/ccache g++", false, None, Some("/usr/lib/ccache/ccache"), "g++", &[]),
            ("clang++ -m64 -stdlib=libc++", false, None, None, "clang++", &["-m64", "-stdlib=libc++"]),
            ("ccache", false, None, None, "ccache", &[]),
            ("/opt/my tools/g++", true, None, None, "/opt/my tools/g++", &[]),
            ("g++", false, Some("/opt/bin/sccache"), Some("/opt/bin/sccache"), "g++", &[]),
            ("g++ -m64", false, Some("/opt/SCCACHE.EXE"), Some("/opt/SCCACHE.EXE"), "g++", &["-m64"]),
            ("g++", false, Some("clippy-driver"), None, "g++", &[]),
            ("g++", false, Some("ccache"), None, "g++", &[]),
            ("ccache g++", false, Some("sccache"), Some("ccache"), "g++", &[]),
        ];
        for &(value, file, rustc_wrapper, wrapper, program, args) in cases {
            let want = Tool {
                wrapper: wrapper.map(str::to_string),
                program: program.to_string(),
                args: args.iter().map(|a| a.to_string()).collect(),
            };
            assert_eq!(parse_tool(value, file, rustc_wrapper), want, "{value:?} with {rustc_wrapper:?}");
        }
    }

    // The target's variable names: dashes and dots become underscores, nothing else
    // changes, characters beyond ASCII included.
    #[test]
    fn targets_are_underscored_for_variable_names() {
        for (target, want) in [
            ("x86_64-unknown-linux-gnu", "x86_64_unknown_linux_gnu"),
            ("thumbv7em-none-eabi.json", "thumbv7em_none_eabi_json"),
            ("é-x", "é_x"),
            ("", ""),
        ] {
            assert_eq!(replace_chars(target, b"-.", b'_'), want, "{target:?}");
        }
    }

    #[test]
    fn jobserver_is_found_in_makeflags() {
        let cases = [
            ("-j --jobserver-fds=6,7 --jobserver-auth=6,7", Some("6,7")),
            ("-j --jobserver-fds=3,4", Some("3,4")),
            (" -j4 --jobserver-auth=fifo:/tmp/GMfifo12 -- X=1", Some("fifo:/tmp/GMfifo12")),
            ("--jobserver-auth=__rust_jobserver_semaphore_42", Some("__rust_jobserver_semaphore_42")),
            ("--jobserver-auth=3,4 --jobserver-auth=8,9", Some("8,9")),
            ("--jobserver-auth= -j", None),
            ("-j8", None),
            ("", None),
        ];
        for (flags, want) in cases {
            assert_eq!(jobserver_auth(flags), want, "{flags:?}");
        }
    }

    #[test]
    fn probe_output_names_family_and_features() {
        let cases = [
            ("# 1 \"quorbet_probe.cpp\"\n\nquorbet-probe gnu 12\n", Family::Gnu, true, false),
            ("quorbet-probe gnu 7", Family::Gnu, false, false),
            ("quorbet-probe clang 16\nquorbet-probe libc++", Family::Clang, true, true),
            ("quorbet-probe clang 9", Family::Clang, false, false),
            ("quorbet-probe apple-clang 11\nquorbet-probe libc++", Family::Clang, false, true),
            ("quorbet-probe apple-clang 15", Family::Clang, true, false),
            ("", Family::Other, false, false),
        ];
        for (text, family, prefix_map, libcxx) in cases {
            let probe = parse_probe(text);
            assert_eq!((probe.family, probe.prefix_map, probe.libcxx), (family, prefix_map, libcxx), "{text:?}");
        }
    }

    #[test]
    fn optimisation_follows_profile_then_opt_level() {
        let cases = [
            (Family::Gnu, true, "3", "-Og"),
            (Family::Clang, true, "0", "-O0"),
            (Family::Other, true, "0", "-O1"),
            (Family::Gnu, false, "0", "-O0"),
            (Family::Gnu, false, "2", "-O2"),
            (Family::Gnu, false, "3", "-O3"),
            (Family::Gnu, false, "s", "-Os"),
            (Family::Gnu, false, "z", "-Os"),
            (Family::Clang, false, "z", "-Oz"),
        ];
        for (family, debug, level, want) in cases {
            assert_eq!(opt_level(family, debug, level), want, "{family:?} debug={debug} {level}");
        }
    }

    // Only g++'s -Og of a debug build loses passes, and only by turning them off.
    #[test]
    fn passes_are_turned_off_for_gnu_debug_builds_only() {
        assert!(!passes_off(Family::Gnu, true).is_empty());
        assert!(passes_off(Family::Gnu, true).iter().all(|flag| flag.starts_with("-fno-")));
        for (family, debug) in [(Family::Gnu, false), (Family::Clang, true), (Family::Other, true)] {
            assert!(passes_off(family, debug).is_empty(), "{family:?} debug={debug}");
        }
    }

    #[test]
    fn sources_go_to_their_listed_units_and_unlisted_ones_to_the_last() {
        let out = std::env::temp_dir().join(format!("quorbet_unity_test_{}", std::process::id()));
        std::fs::create_dir_all(&out).unwrap();
        let table = "# comment\n1 b.cpp\n0 a.cpp\n2 c.cpp\n0 gone.cpp\n";
        let sources: Vec<String> = ["a.cpp", "b.cpp", "c.cpp", "new.cpp"].map(String::from).into();
        let names = unity_units(table, &sources, &out);
        assert_eq!(names, ["quorbet_unity_0", "quorbet_unity_1", "quorbet_unity_2"]);
        let text = |name: &str| std::fs::read_to_string(out.join(format!("{name}.cpp"))).unwrap();
        assert_eq!(text("quorbet_unity_0"), "#include \"a.cpp\"\n");
        assert_eq!(text("quorbet_unity_1"), "#include \"b.cpp\"\n");
        assert_eq!(text("quorbet_unity_2"), "#include \"c.cpp\"\n#include \"new.cpp\"\n");
        // A unit left without sources is not compiled, and the names stay consecutive.
        let names = unity_units("0 a.cpp\n1 b.cpp\n2 c.cpp\n", &["a.cpp".into(), "c.cpp".into()], &out);
        assert_eq!(names, ["quorbet_unity_0", "quorbet_unity_1"]);
        assert_eq!(text("quorbet_unity_1"), "#include \"c.cpp\"\n");
        std::fs::remove_dir_all(&out).unwrap();
    }

    /// The table in the repository lists every engine source once, debug sources
    /// included, and nothing else: a source it misses would land in the last unit.
    #[test]
    fn the_unit_table_lists_every_source() {
        let core = Path::new(env!("QUORBET_CORE_DIR"));
        let (src, mut sources) = (core.join("src"), Vec::new());
        collect(&src, "", true, &mut sources);
        let table = std::fs::read_to_string(core.join("unity-units.txt")).unwrap();
        let mut listed: Vec<&str> =
            table.lines().filter(|l| !l.starts_with('#')).filter_map(|l| l.split_once(' ')).map(|(_, p)| p).collect();
        listed.sort_unstable();
        sources.sort_unstable();
        assert_eq!(listed, sources, "rerun scripts/unity-units.py");
    }

    /// Runs `count` short processes through run_units; tells how often each unit ran
    /// and the most that ran at once.
    #[cfg(unix)]
    fn run_counted(count: usize, tokens: &mut Tokens) -> (Vec<usize>, usize) {
        let (mut runs, mut most) = (vec![0; count], 0);
        let started = std::cell::Cell::new(0);
        run_units(
            count,
            tokens,
            &mut |_| {
                started.set(started.get() + 1);
                Command::new("sleep").arg("0.05").spawn()
            },
            &mut |unit, status| {
                assert!(status.unwrap().success());
                runs[unit] += 1;
                // Every process started before this one ended ran beside it.
                most = most.max(started.get() - runs.iter().sum::<usize>() + 1);
            },
        );
        (runs, most)
    }

    #[cfg(unix)]
    #[test]
    fn units_run_once_within_the_tokens_and_all_tokens_come_back() {
        for spare in [0, 1, 2, 8] {
            for count in [0, 1, 2, 3, 7] {
                let mut tokens = Tokens::Local(spare);
                let (runs, most) = run_counted(count, &mut tokens);
                assert_eq!(runs, vec![1; count], "{count} units, {spare} tokens");
                assert!(most <= spare + 1, "{most} compilers at once on {spare} tokens");
                if count > spare {
                    assert_eq!(most, spare + 1, "{count} units left tokens unused");
                }
                let Tokens::Local(left) = tokens else { unreachable!() };
                assert_eq!(left, spare, "{count} units, {spare} tokens");
            }
        }
    }

    #[test]
    fn a_compiler_that_cannot_start_is_reported_and_gives_its_token_back() {
        let mut tokens = Tokens::Local(1);
        let mut ended = Vec::new();
        run_units(
            3,
            &mut tokens,
            &mut |_| Command::new("/nonexistent/quorbet-no-such-compiler").spawn(),
            &mut |unit, status| ended.push((unit, status.is_err())),
        );
        assert_eq!(ended, [(0, true), (1, true), (2, true)]);
        let Tokens::Local(left) = tokens else { unreachable!() };
        assert_eq!(left, 1);
    }

    #[cfg(unix)]
    #[test]
    fn one_descriptor_for_both_ends_is_owned_once() {
        use std::os::unix::io::{AsRawFd, IntoRawFd};
        // A fifo opened to read and write, passed on as `N,N`; `other` is another
        // client's handle on it.
        let dir = std::env::temp_dir().join(format!("quorbet-build-rs-{}", std::process::id()));
        std::fs::create_dir_all(&dir).unwrap();
        let path = dir.join("jobserver");
        assert!(Command::new("mkfifo").arg(&path).status().unwrap().success());
        let open = || std::fs::OpenOptions::new().read(true).write(true).open(&path).unwrap();
        let (fifo, mut other) = (open(), open());
        other.write_all(b"+").unwrap();
        let fd = fifo.into_raw_fd();
        let mut tokens = open_jobserver(&format!("{fd},{fd}")).expect("a jobserver");
        let Tokens::Pipe { read, write } = &tokens else { panic!("not a pipe") };
        assert_ne!(read.as_raw_fd(), write.as_raw_fd(), "two Files own one descriptor");
        // The token is taken and given back: the write end is still open.
        let token = loop {
            match tokens.acquire() {
                Wait::Token(token) => break token,
                Wait::Later => continue,
                Wait::Failed => panic!("no token"),
            }
        };
        assert!(tokens.release(token), "the write end was closed");
        drop(tokens);
        let mut byte = [0];
        other.read_exact(&mut byte).unwrap();
        assert_eq!(&byte, b"+");
        std::fs::remove_dir_all(&dir).unwrap();
    }

    #[cfg(unix)]
    #[test]
    fn jobserver_pipes_are_checked_and_lose_no_token() {
        use std::os::unix::io::{AsRawFd, IntoRawFd};
        assert!(open_jobserver("999,998").is_none());
        assert!(open_jobserver("-1,4").is_none());
        let file = File::open(std::env::current_exe().unwrap()).unwrap();
        assert!(open_jobserver(&format!("{0},{0}", file.as_raw_fd())).is_none(), "a file is no jobserver");

        // Pipes read through a non-blocking description of our own, and through the
        // blocking one cargo shares.
        for spare in [0, 1, 3] {
            for own in [true, false] {
                pipe_case(spare, own);
            }
        }
        fn pipe_case(spare: usize, own: bool) {
            let (mut reader, mut writer) = std::io::pipe().unwrap();
            writer.write_all(&vec![b'+'; spare]).unwrap();
            let (read, write) = (reader.try_clone().unwrap(), writer.try_clone().unwrap());
            let mut tokens = if own {
                let fds = format!("{},{}", read.into_raw_fd(), write.into_raw_fd());
                open_jobserver(&fds).expect("a jobserver")
            } else {
                let read = File::from(std::os::fd::OwnedFd::from(read));
                Tokens::Pipe { read, write: File::from(std::os::fd::OwnedFd::from(write)) }
            };
            // Another client holds a token all along, when there is one.
            let mut held = vec![0; spare.min(1)];
            reader.read_exact(&mut held).unwrap();
            let (runs, most) = run_counted(5, &mut tokens);
            writer.write_all(&held).unwrap();
            assert_eq!(runs, vec![1; 5]);
            let free = spare - held.len();
            assert!(most <= free + 1, "{most} compilers at once on {free} free tokens");
            drop((tokens, writer));
            let mut left = Vec::new();
            reader.read_to_end(&mut left).unwrap();
            assert_eq!(left.len(), spare, "tokens in the pipe after the build (own description: {own})");
        }
    }
}
