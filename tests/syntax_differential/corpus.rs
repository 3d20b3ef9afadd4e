//! The hand-written corpus of derive inputs: `tests/corpus/derive/*.rs`, each file a
//! series of declarations separated by blank lines (a declaration never holds one).
//! Plain `//` comments say what a declaration tests; they are not tokens.

use std::path::{Path, PathBuf};

pub struct Declaration {
    /// `file.rs:line`, for messages.
    pub origin: String,
    pub text: String,
}

pub fn dir() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/corpus/derive")
}

fn is_comment_only(chunk: &str) -> bool {
    chunk.lines().all(|line| {
        let line = line.trim_start();
        line.is_empty()
            || (line.starts_with("//") && !line.starts_with("///") && !line.starts_with("//!"))
            || line.starts_with("////")
    })
}

/// Every declaration of the corpus, in file order.
pub fn load() -> Vec<Declaration> {
    load_from(&dir())
}

/// Every declaration of the corpus at `dir`, in file order: for crates whose manifest
/// is not at the workspace root.
pub fn load_from(dir: &Path) -> Vec<Declaration> {
    let mut files: Vec<_> = std::fs::read_dir(dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()))
        .map(|entry| entry.expect("directory entry").path())
        .filter(|path| path.extension().is_some_and(|x| x == "rs"))
        .collect();
    files.sort();
    let mut out = Vec::new();
    for path in files {
        let text = std::fs::read_to_string(&path)
            .unwrap_or_else(|e| panic!("cannot read {}: {e}", path.display()));
        let name = path
            .file_name()
            .expect("file name")
            .to_string_lossy()
            .into_owned();
        let mut chunk = String::new();
        let mut start = 1;
        for (index, line) in text.lines().chain([""]).enumerate() {
            if line.trim().is_empty() {
                if !is_comment_only(&chunk) {
                    out.push(Declaration {
                        origin: format!("{name}:{start}"),
                        text: chunk.clone(),
                    });
                }
                chunk.clear();
                start = index + 2;
            } else {
                chunk.push_str(line);
                chunk.push('\n');
            }
        }
    }
    out
}
